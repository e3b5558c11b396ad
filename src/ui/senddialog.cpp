/*
 * Carries the sending choices from the stored settings through the dialog and back.
 * SendSettings::load reads them and brings numbers into range, the dialog's constructor copies
 * them into its widgets, and settings collects them again for save. accept stands between: the
 * dialog closes as accepted only after each text field has passed refusal. The channel key and
 * server password stay outside SendSettings and are read through their own getters, so save cannot
 * write them.
 */
#include "ui/senddialog.h"

#include "irc/pacing.h"
#include "irc/protocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace quarnasc {
namespace {

// The caption is translated for the user; the name is the untranslated value kept as the combo
// box's item data and in the settings.
struct PaceItem {
    const char* caption;
    const char* name;
};
// The captions are only marked for translation here and translated by tr in the constructor, so
// their context must stay the dialog's class name. Changing a name would orphan choices already
// saved. The first entry is also the one shown for an unknown name.
constexpr PaceItem PaceItems[] = {
    {QT_TRANSLATE_NOOP("quarnasc::SendDialog", "Any network (4 lines, then one a second)"), "any"},
    {QT_TRANSLATE_NOOP("quarnasc::SendDialog", "Fast (4 lines, then two a second)"), "fast"},
    {QT_TRANSLATE_NOOP("quarnasc::SendDialog", "Own server (no delay)"), "own"},
    {QT_TRANSLATE_NOOP("quarnasc::SendDialog", "Custom delay"), "custom"}};

} // namespace

SendSettings SendSettings::load(QSettings& settings) {
    SendSettings loaded;
    loaded.server = settings.value("irc/server").toString();
    // Read before the port, whose default depends on it.
    loaded.tls = settings.value("irc/tls", true).toBool();
    loaded.port = settings.value("irc/port", loaded.tls ? TlsPort : PlainPort).toInt();
    // Text that is no number reads as 0 and so also ends here: a stored port "abc" becomes 6697
    // with TLS and 6667 without.
    if (loaded.port < 1 || loaded.port > 65535) {
        loaded.port = loaded.tls ? TlsPort : PlainPort;
    }
    loaded.nick = settings.value("irc/nick").toString();
    loaded.channel = settings.value("irc/channel").toString();
    loaded.pace = settings.value("irc/pace", "any").toString();
    // Clamped to the same limits as the dialog's spin box; a stored -5 becomes 0 and 90000 becomes
    // 60000.
    loaded.delayMs = std::clamp(settings.value("irc/delay", 1000).toInt(), 0, 60000);
    loaded.hostLength = std::clamp(settings.value("irc/hostLength", 63).toInt(), 1,
                                   static_cast<int>(MaxHostLength));
    return loaded;
}

void SendSettings::save(QSettings& settings) const {
    settings.setValue("irc/server", server);
    settings.setValue("irc/port", port);
    settings.setValue("irc/tls", tls);
    settings.setValue("irc/nick", nick);
    settings.setValue("irc/channel", channel);
    settings.setValue("irc/pace", pace);
    settings.setValue("irc/delay", delayMs);
    settings.setValue("irc/hostLength", hostLength);
}

// Custom is handled first because it alone needs delayMs. A name that paceNamed does not know,
// perhaps from an edited settings file, falls back to the pace for any network.
Pace SendSettings::chosenPace() const {
    if (pace == "custom") {
        return Pace::custom(std::chrono::milliseconds(delayMs));
    }
    return paceNamed(pace.toStdString()).value_or(Pace::anyNetwork());
}

std::optional<std::size_t> SendSettings::estimatedBudget() const {
    const std::string nickText = nick.toStdString();
    const std::string channelText = channel.toStdString();
    // refusal returns a message when it objects to a text. A nick or channel that it refuses gives
    // no estimate, just like an empty one.
    if (nickText.empty() || channelText.empty() || refusal(IrcField::Nick, nickText) ||
        refusal(IrcField::Channel, channelText)) {
        return std::nullopt;
    }
    return estimatedPrivmsgBudget(nickText, nickText, channelText,
                                  static_cast<std::size_t>(hostLength));
}

// The widgets are created with the dialog as parent, which deletes them with itself; the pointers
// kept as members own nothing.
SendDialog::SendDialog(QWidget* parent, const SendSettings& settings) : QDialog(parent) {
    setObjectName("SendBox");
    setWindowTitle(tr("Send to IRC"));
    auto* form = new QFormLayout(this);
    const auto field = [&](QLineEdit* edit, const char* name, const QString& text) {
        edit->setObjectName(name);
        edit->setText(text);
        return edit;
    };
    server_ = field(new QLineEdit(this), "IrcServer", settings.server);
    server_->setPlaceholderText("irc.example.net");
    port_ = new QSpinBox(this);
    port_->setObjectName("IrcPort");
    // The range means that accept has no need to check the port.
    port_->setRange(1, 65535);
    port_->setValue(settings.port);
    tls_ = new QCheckBox(tr("&TLS (encrypted; the certificate is checked)"), this);
    tls_->setObjectName("IrcTls");
    tls_->setChecked(settings.tls);
    // The usual port follows TLS, unless the user chose another.
    connect(tls_, &QCheckBox::toggled, this, [this](bool on) {
        // The signal carries the new state, so this asks whether the port is still the default of
        // the old one. Turning TLS off changes 6697 to 6667, but leaves 7000 alone.
        if (port_->value() == (on ? PlainPort : TlsPort)) {
            port_->setValue(on ? TlsPort : PlainPort);
        }
    });
    nick_ = field(new QLineEdit(this), "IrcNick", settings.nick);
    channel_ = field(new QLineEdit(this), "IrcChannel", settings.channel);
    channel_->setPlaceholderText("#art");
    // The key and the password below start empty each time, since the settings hold neither.
    key_ = field(new QLineEdit(this), "IrcKey", {});
    key_->setEchoMode(QLineEdit::Password);
    key_->setPlaceholderText("none");
    password_ = field(new QLineEdit(this), "IrcPassword", {});
    password_->setEchoMode(QLineEdit::Password);
    password_->setPlaceholderText(tr("none; never saved"));
    pace_ = new QComboBox(this);
    pace_->setObjectName("IrcPace");
    for (const PaceItem& item : PaceItems) {
        pace_->addItem(tr(item.caption), QString(item.name));
    }
    // findData gives -1 for a name not in the list, which max turns into the first entry.
    pace_->setCurrentIndex(std::max(0, pace_->findData(settings.pace)));
    delay_ = new QSpinBox(this);
    delay_->setObjectName("IrcDelay");
    delay_->setRange(0, 60000);
    delay_->setSuffix(tr(" ms"));
    delay_->setValue(settings.delayMs);
    hostLength_ = new QSpinBox(this);
    hostLength_->setObjectName("IrcHostLength");
    hostLength_->setRange(1, static_cast<int>(MaxHostLength));
    hostLength_->setValue(settings.hostLength);
    hostLength_->setSuffix(tr(" bytes"));
    hostLength_->setToolTip(tr("How long the server shows your host (or its cloak): the row marks "
                               "estimate the budget of a message with it before you connect"));
    const auto customDelay = [this] { delay_->setEnabled(pace_->currentData() == "custom"); };
    connect(pace_, &QComboBox::currentIndexChanged, this, customDelay);
    // The index was set before the signal was connected, so the delay field's first state has to
    // be set by hand.
    customDelay();

    form->addRow(tr("&Server:"), server_);
    form->addRow(tr("&Port:"), port_);
    form->addRow("", tls_);
    form->addRow(tr("&Nick:"), nick_);
    form->addRow(tr("&Channel:"), channel_);
    form->addRow(tr("Channel &key:"), key_);
    form->addRow(tr("Server pass&word:"), password_);
    form->addRow(tr("P&ace:"), pace_);
    form->addRow(tr("&Delay between lines:"), delay_);
    form->addRow(tr("&Host length for the budget:"), hostLength_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Send"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("IrcSend");
    // accept is virtual, so the Send button runs the override below with its checks, not the plain
    // QDialog one.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    (server_->text().isEmpty() ? server_ : nick_->text().isEmpty() ? nick_ : channel_)->setFocus();
}

// Only the server is trimmed; nick and channel are passed on as typed.
SendSettings SendDialog::settings() const {
    SendSettings chosen;
    chosen.server = server_->text().trimmed();
    chosen.port = port_->value();
    chosen.tls = tls_->isChecked();
    chosen.nick = nick_->text();
    chosen.channel = channel_->text();
    chosen.pace = pace_->currentData().toString();
    chosen.delayMs = delay_->value();
    chosen.hostLength = hostLength_->value();
    return chosen;
}

QString SendDialog::key() const {
    return key_->text();
}

QString SendDialog::password() const {
    return password_->text();
}

// Checks the fields in the order of the array and stops at the first one refused, so the user sees
// one message at a time. Returning without calling the base class keeps the dialog open, with the
// refused text selected for retyping.
void SendDialog::accept() {
    const std::pair<IrcField, QLineEdit*> fields[] = {{IrcField::Server, server_},
                                                      {IrcField::Nick, nick_},
                                                      {IrcField::Channel, channel_},
                                                      {IrcField::Key, key_},
                                                      {IrcField::Password, password_}};
    for (const auto& [kind, edit] : fields) {
        // Trimmed just as settings does, so the text checked is the text used: a space after the
        // server name is no reason to refuse it.
        const QString text = kind == IrcField::Server ? edit->text().trimmed() : edit->text();
        if (auto refused = refusal(kind, text.toStdString())) {
            QMessageBox::warning(this, tr("Send to IRC"), QString::fromStdString(*refused));
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    QDialog::accept();
}

} // namespace quarnasc
