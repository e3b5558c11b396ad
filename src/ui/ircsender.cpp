/*
 * Delivers rows of text to an IRC channel over one connection at a time, with a progress box that
 * leaves the window usable. send() asks for the settings and fills server_ and delivery_; start()
 * opens a connection from those two, showProgress() follows it, and finished() sorts the outcome
 * into done, cancelled or stopped. After a stop, offerAfterStop() may change server_ or delivery_
 * and have start() run again with the same rows. The password stays in delivery_ across such
 * restarts and is cleared when finished() ends the sending.
 */
#include "ui/ircsender.h"

#include "net/ircconnection.h"
#include "ui/rowlengths.h"
#include "ui/senddialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>

namespace quarnasc {
namespace {

QString fingerprintKey(const IrcServer& server) {
    // replace() works in place, hence the copy. send() reads and offerAfterStop() writes under
    // this key, so both must build it here for an accepted certificate to be found again.
    return "irc/fingerprints/" + QString(server.key()).replace(':', '_');
}

QString sentenceCase(const std::string& text) {
    QString words = QString::fromStdString(text);
    if (!words.isEmpty()) {
        words[0] = words[0].toUpper();
    }
    return words;
}

QString seconds(std::chrono::milliseconds time) {
    // Rounds up, so that time still left does not show as 0: 1 ms gives 1, 1000 ms gives 1 and
    // 1001 ms gives 2.
    return QString::number((time.count() + 999) / 1000);
}

} // namespace

IrcSender::IrcSender(QWidget* window) : QObject(window), window_(window) {}

// Defined here, where IrcConnection is a complete type, as the unique_ptr needs in order to delete
// it.
IrcSender::~IrcSender() = default;

bool IrcSender::sending() const {
    // A finished connection stays in connection_ until the next start() replaces it, so a pointer
    // that is set does not yet mean sending.
    return connection_ && !connection_->finishedDelivery();
}

bool IrcSender::mayStop() {
    if (!sending()) {
        return true;
    }
    const IrcSession& session = connection_->session();
    const auto answer = QMessageBox::question(
        window_, tr("Stop Sending?"),
        tr("The drawing is still going to %1 on %2: the server has confirmed %3 of %4 rows.\n\n"
           "Stop sending and close?")
            .arg(QString::fromStdString(delivery_.channel), server_->host)
            .arg(session.rowsAccepted())
            .arg(session.rowCount()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The delivery can end while the question is open, as the box runs its own event loop. Then
    // there is nothing left to cancel and the answer alone decides.
    if (answer != QMessageBox::Yes || !sending()) {
        return answer == QMessageBox::Yes;
    }
    // Marks the coming end as the user's wish, so finished() reports a cancellation instead of
    // offering to go on.
    cancelled_ = true;
    connection_->cancel();
    return true;
}

void IrcSender::send(std::vector<std::string> rows) {
    if (sending()) {
        // One delivery at a time: the box of the running one is brought up and the new rows are
        // dropped.
        showProgress();
        return;
    }
    QSettings settings;
    SendDialog dialog(window_, SendSettings::load(settings));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const SendSettings chosen = dialog.settings();
    chosen.save(settings);
    // An early figure from the settings; showProgress() emits the session's own once it is known.
    if (const auto estimate = chosen.estimatedBudget()) {
        emit budgetKnown(*estimate);
    }
    server_ = std::make_unique<IrcServer>(
        IrcServer{chosen.server, static_cast<quint16>(chosen.port), chosen.tls, {}});
    server_->acceptedFingerprint = settings.value(fingerprintKey(*server_)).toString();
    // Starts from a fresh record, so a firstRow or sendAnyway set after an earlier stop does not
    // carry over.
    delivery_ = Delivery{};
    delivery_.nick = chosen.nick.toStdString();
    delivery_.user = delivery_.nick;
    delivery_.channel = chosen.channel.toStdString();
    delivery_.key = dialog.key().toStdString();
    delivery_.password = dialog.password().toStdString(); // kept only while sending
    delivery_.rows = std::move(rows);
    delivery_.pace = chosen.chosenPace();
    start();
}

void IrcSender::start() {
    cancelled_ = false;
    budgetTold_ = false;
    connection_ = std::make_unique<IrcConnection>(*server_, delivery_);
    connect(connection_.get(), &IrcConnection::progressed, this, &IrcSender::showProgress);
    // Queued, because finished() may call start(), which deletes the connection that sent the
    // signal. This way the signal has returned before that happens.
    connect(connection_.get(), &IrcConnection::finished, this, &IrcSender::finished,
            Qt::QueuedConnection);
    if (!progress_) {
        progress_ = new QProgressDialog(window_);
        progress_->setObjectName("SendProgress");
        progress_->setWindowTitle(tr("Send to IRC"));
        progress_->setWindowModality(Qt::NonModal);
        // Drawing goes on while the rows go: the keys stay with the window.
        progress_->setAttribute(Qt::WA_ShowWithoutActivating);
        // With these on, the box would reset and hide itself at the last row, before finished()
        // could put its closing words there.
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setMinimumDuration(0);
        connect(progress_, &QProgressDialog::canceled, this, [this] {
            // The same button reads "Close" after a full delivery and still emits canceled; by
            // then there is nothing to cancel.
            if (sending()) {
                cancelled_ = true;
                connection_->cancel();
            }
        });
    }
    progress_->setCancelButtonText(tr("Cancel"));
    progress_->setRange(0, static_cast<int>(delivery_.rows.size()));
    // 0 for a new delivery; after a stop, the row chosen to go on from, so rows already behind it
    // count as progress.
    progress_->setValue(static_cast<int>(delivery_.firstRow));
    progress_->setLabelText(tr("Connecting to %1...").arg(server_->key()));
    progress_->show();
    connection_->start();
}

void IrcSender::showProgress() {
    if (!connection_ || !progress_) {
        return;
    }
    const IrcSession& session = connection_->session();
    // start() clears budgetTold_, so a restarted delivery tells its budget again.
    if (session.budget() && !budgetTold_) {
        budgetTold_ = true; // the marks are redrawn once, not at every row
        emit budgetKnown(*session.budget());
    }
    progress_->setValue(static_cast<int>(session.rowsSent()));
    progress_->setLabelText(tr("Sending to %1 on %2: %3 of %4 rows sent, %5 confirmed; about "
                               "%6 s left")
                                .arg(QString::fromStdString(delivery_.channel), server_->host)
                                .arg(session.rowsSent())
                                .arg(session.rowCount())
                                .arg(session.rowsAccepted())
                                .arg(seconds(connection_->timeLeft())));
    progress_->show();
}

void IrcSender::finished() {
    if (!connection_) {
        return;
    }
    const IrcSession& session = connection_->session();
    const QString where =
        tr("%1 on %2").arg(QString::fromStdString(delivery_.channel), server_->host);
    // Tested before cancelled_: a cancel that came too late to stop the last rows is still
    // reported as a full delivery.
    if (session.state() == IrcSession::State::Done) {
        delivery_.password.clear();
        const QString sent = tr("Sent %1 rows to %2").arg(session.rowCount()).arg(where);
        // The box stays to say so, until closed: the status bar may be too narrow for it.
        if (progress_) {
            progress_->setValue(progress_->maximum());
            progress_->setLabelText(sent + tr(": the server took every row."));
            progress_->setCancelButtonText(tr("Close"));
        }
        emit told(sent);
        emit ended(true);
        return;
    }
    if (progress_) {
        progress_->hide();
    }
    // A stop the user asked for must not lead to the questions of offerAfterStop().
    if (cancelled_) {
        delivery_.password.clear();
        emit told(tr("Sending to %1 cancelled; %2")
                      .arg(where, QString::fromStdString(session.rowsReport())));
        emit ended(false);
        return;
    }
    if (offerAfterStop(session)) {
        // Replaces connection_, and with it the object that session refers to, so session must not
        // be used after this call.
        start();
        return;
    }
    delivery_.password.clear();
    emit ended(false);
}

// Takes the causes in turn: an unverified certificate, rows over the budget, then other stops.
// True means the user wants to go on and the one setting needed for it has been changed; false
// leaves the delivery ended.
bool IrcSender::offerAfterStop(const IrcSession& session) {
    QMessageBox box(window_);
    box.setWindowTitle(tr("Send to IRC"));
    box.setIcon(QMessageBox::Warning);
    box.setObjectName("SendStopped");
    QPushButton* again = nullptr;
    const QString fingerprint = connection_->unverifiedFingerprint();
    if (!fingerprint.isEmpty()) {
        box.setObjectName("CertificateBox");
        box.setText(
            tr("The certificate of %1 does not verify:\n%2\n\nIts SHA-256 fingerprint "
               "is\n%3\n\nAccept it only if this is the server's own (its operators "
               "publish it). Accepted, this certificate alone is used for this "
               "server from now on.")
                .arg(server_->key(), connection_->certificateErrors().join("\n"), fingerprint));
        again = box.addButton(tr("&Accept and Send"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() != again) {
            return false;
        }
        // The setting serves later deliveries; the member below serves the restart that follows,
        // which does not read the settings again.
        QSettings().setValue(fingerprintKey(*server_), fingerprint);
        server_->acceptedFingerprint = fingerprint;
        return true;
    }
    // Once sendAnyway is set this question is not asked again, and a later stop of the same
    // delivery goes on to the cases below.
    if (!session.rowsOverBudget().empty() && !delivery_.sendAnyway) {
        box.setText(tr("%1 rows are longer than the %2 bytes %3 lets a message carry: rows "
                       "%4.\n\nRows are never split; sent anyway, the server may cut their "
                       "ends.")
                        .arg(session.rowsOverBudget().size())
                        .arg(session.budget().value_or(0))
                        .arg(server_->host, rowNumbers(session.rowsOverBudget())));
        again = box.addButton(tr("Send &Anyway"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() != again) {
            return false;
        }
        delivery_.sendAnyway = true;
        return true;
    }
    QString text = tr("Sending stopped: ") +
                   QString::fromStdString(session.stop() ? session.stop()->describe() : "") +
                   ".\n\n" + sentenceCase(session.rowsReport()) + ".";
    if (!session.mayResume()) {
        box.setText(text);
        box.addButton(QMessageBox::Close);
        box.exec();
        return false;
    }
    const auto from = chooseResumeRow(text, session);
    if (!from) {
        return false;
    }
    delivery_.firstRow = *from;
    return true;
}

std::optional<std::size_t> IrcSender::chooseResumeRow(const QString& text,
                                                      const IrcSession& session) {
    QDialog box(window_);
    box.setObjectName("SendStopped");
    box.setWindowTitle(tr("Sending Stopped"));
    auto* icon = new QLabel(&box);
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    auto* words = new QLabel(text, &box);
    words->setObjectName("SendStoppedText");
    words->setWordWrap(true);
    words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* row = new QSpinBox(&box);
    row->setObjectName("ResumeRow");
    row->setRange(1, static_cast<int>(session.rowCount()));
    // Rows count from 0 in the session and from 1 for the user: a resumeRow() of 4 is offered as
    // 5, and 5 is returned as 4.
    row->setValue(static_cast<int>(session.resumeRow()) + 1);
    row->setAccessibleName(tr("First row of the rest"));
    auto* rowLabel = new QLabel(tr("Send the rest from &row:"), &box);
    rowLabel->setBuddy(row);
    auto* buttons = new QDialogButtonBox(&box);
    auto* again = buttons->addButton(tr("Send the &Rest"), QDialogButtonBox::AcceptRole);
    again->setObjectName("SendRest");
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    auto* grid = new QGridLayout(&box);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(words, 0, 1, 1, 2);
    grid->addWidget(rowLabel, 1, 1);
    grid->addWidget(row, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    words->setMinimumWidth(420);
    again->setDefault(true);
    row->setFocus();
    // With the number selected, typing replaces it, and Enter presses the default button to send
    // the rest.
    row->selectAll();
    if (box.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(row->value() - 1);
}

} // namespace quarnasc
