// File > Send to IRC...: where the art goes (server, port, TLS, nick, channel and its key, the
// server password) and at what pace. All but the key and the password are kept in the settings;
// those two are never written anywhere.
#pragma once

#include <QDialog>
#include <QString>

#include <cstddef>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSettings;
class QSpinBox;

namespace quarnasc {

struct Pace;

inline constexpr int TlsPort = 6697;
inline constexpr int PlainPort = 6667;

struct SendSettings {
    QString server;
    int port = TlsPort;
    bool tls = true;
    QString nick;
    QString channel;
    // "any", "fast", "own" or "custom" (then delayMs between lines).
    QString pace = "any";
    int delayMs = 1000;
    // The length of the host a server shows for the sender, for the budget estimated before
    // connecting (the row marks' and check's).
    int hostLength = 63;

    static SendSettings load(QSettings& settings);
    void save(QSettings& settings) const;
    Pace chosenPace() const;
    // The budget of a row before connecting; nothing while no nick and channel are set.
    std::optional<std::size_t> estimatedBudget() const;
};

class SendDialog : public QDialog {
    Q_OBJECT

  public:
    SendDialog(QWidget* parent, const SendSettings& settings);

    SendSettings settings() const;
    QString key() const;
    QString password() const;

    // Sends only when every field can be used; otherwise says what is wrong with which field.
    void accept() override;

  private:
    QLineEdit* server_;
    QSpinBox* port_;
    QCheckBox* tls_;
    QLineEdit* nick_;
    QLineEdit* channel_;
    QLineEdit* key_;
    QLineEdit* password_;
    QComboBox* pace_;
    QSpinBox* delay_;
    QSpinBox* hostLength_;
};

} // namespace quarnasc
