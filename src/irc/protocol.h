// The IRC protocol as the sender of art speaks it (RFC 1459, RFC 2812): the user's inputs checked
// before they go into a command, the commands it sends, the lines a server sends read into their
// parts, the bytes a PRIVMSG leaves for the text, and the server replies that stop delivery told
// in words.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnasc {

// The whole of an IRC message, prefix and CR LF included.
inline constexpr std::size_t IrcMessageBytes = 512;
// Lengths that every common network accepts.
inline constexpr std::size_t MaxNickLength = 30;
inline constexpr std::size_t MaxChannelLength = 50;
inline constexpr std::size_t MaxKeyLength = 23;
inline constexpr std::size_t MaxHostLength = 253;
// The host length assumed for a budget before connecting: a full DNS label's 63 bytes, which
// covers most hosts and cloaks (the 400 bytes the editor has always allowed come out of it).
inline constexpr std::size_t DefaultHostLength = 63;

enum class IrcField { Server, Nick, User, Channel, Key, Password };

// Why value cannot be used as that field, in words for the user ("A channel name starts with #,
// &, + or !"); nothing when it can. No value that passes can end a command or add one: CR, LF and
// NUL are refused everywhere, and spaces and commas wherever they would split the parameters.
// An empty key or password means none and passes.
std::optional<std::string> refusal(IrcField field, std::string_view value);

// The commands, each a line with its CR LF; their parameters must have passed refusal().
std::string passLine(std::string_view password);
std::string nickLine(std::string_view nick);
std::string userLine(std::string_view user, std::string_view realName);
std::string joinLine(std::string_view channel, std::string_view key);
std::string partLine(std::string_view channel);
std::string quitLine(std::string_view message);
// The token cut at a CR, LF or NUL it holds.
std::string pongLine(std::string_view token);
std::string pingLine(std::string_view token);
// The text that carries a row of art: the row as lineForClients() keeps it (servers drop a text's
// trailing spaces, ngircd does).
std::string rowText(std::string_view row);
// One row of art to the channel, as rowText() carries it. Nothing when the row holds CR, LF or
// NUL.
std::optional<std::string> privmsgLine(std::string_view channel, std::string_view text);

// The nick to try after the attempt-th refusal of nick (433, nick in use): an underscore more
// each time, the nick cut so that the whole stays within MaxNickLength.
std::string retryNick(std::string_view nick, int attempt);

// A line from the server, without its CR LF: its prefix (without the colon, empty when none),
// its command (upper case as sent: "PRIVMSG", "001") and its parameters, the trailing one
// included. Message tags (IRCv3, "@...") are skipped. Nothing for a line with no command.
struct IrcMessage {
    std::string prefix;
    std::string command;
    std::vector<std::string> params;

    // The nick of the prefix nick!user@host (or the server's name).
    std::string_view prefixNick() const;
};
std::optional<IrcMessage> parseIrcMessage(std::string_view line);

// The bytes a PRIVMSG to channel leaves for its text when the server relays it as
// ":prefix PRIVMSG channel :text\r\n" (prefix nick!user@host, as the server shows the sender's
// own JOIN): 512 less all the rest. 0 when nothing is left.
std::size_t privmsgBudget(std::string_view prefix, std::string_view channel);
// The same before connecting, the host taken as hostLength bytes (a setting: hosts differ from
// network to network, cloaks among them).
std::size_t estimatedPrivmsgBudget(std::string_view nick, std::string_view user,
                                   std::string_view channel, std::size_t hostLength);

// A server reply that stops delivery: its number (or "ERROR"; empty for a stop of the sender's own,
// such as rows over the budget or a connection lost), the server's own text and what it
// means in words ("banned from the channel"), and whether the link is gone with it.
struct DeliveryStop {
    std::string number;
    std::string serverText;
    std::string meaning;
    bool linkClosed = false;

    // "474 banned from the channel (Cannot join channel (+b))"
    std::string describe() const;
};
// The stop that message tells of, or nothing for a reply that does not stop delivery.
std::optional<DeliveryStop> deliveryStop(const IrcMessage& message);

} // namespace quarnasc
