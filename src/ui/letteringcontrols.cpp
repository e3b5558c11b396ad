// The Text tool's font and spacing.
#include "ui/letteringcontrols.h"

#include "ui/fontchooser.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolBar>

namespace quarnasc {
namespace {

// Builds the font and spacing boxes and holds the choice made in them. A font travels as one
// "index|path" key, which serves as the row's data in the box, the entry in the recent list and
// current_. A picked row leads fontPicked to Plain, the chooser or useFont, and useFont writes the
// settings before fillFontBox rebuilds the rows from them. changed() is emitted once the new state
// is in place.
constexpr const char* RecentKey = "lettering/recentFonts";
constexpr int MostRecent = 8;

// A font kept in the settings: "INDEX|PATH" (the index of a font in a TheDraw file).
QString fontKey(const FontListing& listing) {
    return QString::number(listing.index) + "|" + QString::fromStdString(listing.path);
}

FontListing listingOf(const QString& key) {
    FontListing listing;
    // Splits at the first bar only, so a path may hold bars itself: "2|/a|b.tdf" gives index 2 and
    // path "/a|b.tdf". An index that is no number becomes 0.
    listing.index = key.section('|', 0, 0).toInt();
    listing.path = key.section('|', 1).toStdString();
    return listing;
}

} // namespace

LetteringControls::LetteringControls(QMainWindow* window, std::function<QString()> sample)
    : QObject(window), window_(window), sample_(std::move(sample)) {
    window->addToolBarBreak(Qt::TopToolBarArea);
    auto* bar = new QToolBar(tr("Text"), window);
    bar_ = bar;
    bar->setObjectName("TextBar1");
    bar->setMovable(false);
    // Neither the bar nor its boxes take the focus, so a click here leaves the typing where it
    // was.
    bar->setFocusPolicy(Qt::NoFocus);
    window->addToolBar(Qt::TopToolBarArea, bar);
    auto* fontLabel = new QLabel(tr(" Font "), bar);
    bar->addWidget(fontLabel);
    fonts_ = new QComboBox(bar);
    fonts_->setObjectName("FontBox1");
    fonts_->setToolTip(tr("The Text tool's font: Plain (the cells' own), the fonts used "
                          "lately, or More Fonts... to choose among all"));
    fonts_->setAccessibleName(tr("Lettering font"));
    fonts_->setFocusPolicy(Qt::NoFocus);
    fonts_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fontLabel->setBuddy(fonts_);
    bar->addWidget(fonts_);
    auto* spacing = new QComboBox(bar);
    spacing->setObjectName("SpacingBox1");
    spacing->setToolTip(tr("How the letters come together: as the font says, each at its full "
                           "width, moved together until they touch, or overlapped where the "
                           "font's smushing rules allow"));
    spacing->setAccessibleName(tr("Letter spacing"));
    spacing->setFocusPolicy(Qt::NoFocus);
    // The row number is cast to Spacing below, so the rows must stand in the order of that enum's
    // values.
    spacing->addItem(tr("As the font says"));
    spacing->addItem(tr("Full width"));
    spacing->addItem(tr("Kerning"));
    spacing->addItem(tr("Smushing"));
    bar->addWidget(new QLabel(tr(" Spacing "), bar));
    bar->addWidget(spacing);
    // Connected after the rows are added: the first row put into an empty box changes its current
    // index and would emit changed().
    connect(spacing, &QComboBox::currentIndexChanged, this, [this](int index) {
        spacing_ = static_cast<Spacing>(index);
        emit changed();
    });
    fillFontBox();
    // activated comes from the user's picks alone, even of the row already shown, and not from
    // setCurrentIndex in fillFontBox.
    connect(fonts_, &QComboBox::activated, this, &LetteringControls::fontPicked);
    showFor(Tool::Run);
}

std::vector<std::string> LetteringControls::fontFolders() {
    std::vector<std::string> folders;
    const QString own = QSettings().value("lettering/folder").toString();
    if (!own.isEmpty()) {
        folders.push_back(own.toStdString());
    }
    const QString app = QCoreApplication::applicationDirPath();
    folders.push_back(QDir(app).filePath("fonts").toStdString());
    folders.push_back(QDir(app).filePath("../share/quarnasc/fonts").toStdString());
    for (const std::string& folder : systemFontFolders()) {
        folders.push_back(folder);
    }
    return folders;
}

void LetteringControls::showFor(Tool tool) {
    bar_->setVisible(tool == Tool::Text);
}

void LetteringControls::fillFontBox() {
    const QSignalBlocker quiet(fonts_);
    fonts_->clear();
    // The empty key and "*" hold no bar, so they cannot clash with a font's key.
    fonts_->addItem(tr("Plain"), QString());
    for (const QString& key : QSettings().value(RecentKey).toStringList()) {
        const QString name = QFileInfo(key.section('|', 1)).completeBaseName();
        // The index counts from 0 and is shown from 1: index 2 reads "name (3)", while index 0
        // shows the bare name.
        const int index = key.section('|', 0, 0).toInt();
        fonts_->addItem(index > 0 ? QString("%1 (%2)").arg(name).arg(index + 1) : name, key);
    }
    fonts_->addItem(tr("More Fonts..."), QString("*"));
    const int current = fonts_->findData(current_);
    // A key that is not found gives -1, which max turns into row 0, Plain.
    fonts_->setCurrentIndex(std::max(current, 0));
    if (font_ && current >= 0) {
        fonts_->setItemText(current, QString::fromStdString(font_->name));
    }
}

void LetteringControls::fontPicked(int index) {
    // Copied out first, because useFont refills the box and index may then mean another row.
    const QString key = fonts_->itemData(index).toString();
    if (key == "*") {
        chooseFont();
    } else if (key.isEmpty()) {
        font_.reset();
        current_.clear();
        emit changed();
    } else if (!useFont(listingOf(key))) {
        // A font that would not load leaves the recent list, so it is not offered again.
        QStringList recent = QSettings().value(RecentKey).toStringList();
        recent.removeAll(key);
        QSettings().setValue(RecentKey, recent);
    }
    fillFontBox();
}

bool LetteringControls::useFont(const FontListing& listing) {
    // Nothing is changed before the load succeeds, so a failure keeps the former font.
    FontLoad load = loadFontFile(listing.path, listing.index);
    if (!load.font) {
        QMessageBox::warning(window_, tr("Font"), QString::fromStdString(load.error));
        return false;
    }
    font_ = std::make_shared<const LetteringFont>(std::move(*load.font));
    current_ = fontKey(listing);
    QStringList recent = QSettings().value(RecentKey).toStringList();
    // Removed before it is prepended, so a font used again moves to the front without a double. A
    // new one on a full list makes nine, and the oldest goes.
    recent.removeAll(current_);
    recent.prepend(current_);
    while (recent.size() > MostRecent) {
        recent.removeLast();
    }
    QSettings().setValue(RecentKey, recent);
    fillFontBox();
    emit changed();
    return true;
}

void LetteringControls::chooseFont() {
    FontChooser chooser(window_, sample_());
    if (chooser.exec() == QDialog::Accepted && chooser.chosen()) {
        useFont(*chooser.chosen());
    }
    // Needed after a cancel too, to put the box back from More Fonts... to the current font.
    fillFontBox();
}

} // namespace quarnasc
