// Inputs checked by the grammar of RFC 2812, commands written, server lines split, the budget of
// a message, and the replies that stop delivery.
#include "irc/protocol.h"

#include "codetext/controlcodes.h"
#include "codetext/encoder.h"

#include <algorithm>
#include <array>

namespace quarnasc {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::size_t MaxPasswordLength = 400;
constexpr std::size_t MaxUserLength = 32;

// Compared by ASCII ranges, so the answer does not hang on the locale and a byte above 0x7F,
// negative where char is signed, is simply no letter.
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// RFC 2812's "special": [ ] \ ` _ ^ { | }
bool isSpecial(char c) {
    return std::string_view("[]\\`_^{|}").find(c) != std::string_view::npos;
}

// The bytes that would end a message early; refusal() and privmsgLine() both turn them away.
bool breaksLine(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

std::string_view fieldName(IrcField field) {
    switch (field) {
    case IrcField::Server:
        return "The server";
    case IrcField::Nick:
        return "The nick";
    case IrcField::User:
        return "The user name";
    case IrcField::Channel:
        return "The channel";
    case IrcField::Key:
        return "The channel key";
    case IrcField::Password:
        return "The server password";
    }
    return "The value";
}

std::string tooLong(IrcField field, std::size_t most) {
    return std::string(fieldName(field)) + " is longer than " + std::to_string(most) + " bytes";
}

// Like nickRefusal() and channelRefusal(), reads front() and so needs a non-empty value; refusal()
// deals with empty ones before it calls them.
std::optional<std::string> serverRefusal(std::string_view host) {
    if (host.size() > MaxHostLength) {
        return tooLong(IrcField::Server, MaxHostLength);
    }
    // A host name, an IPv4 address or an IPv6 address (its colons and hex digits).
    const bool valid = std::all_of(host.begin(), host.end(), [](char c) {
        return isLetter(c) || isDigit(c) || c == '.' || c == '-' || c == ':';
    });
    if (!valid || host.front() == '-' || host.front() == '.') {
        return "The server must be a host name or an address (letters, digits, dots, hyphens)";
    }
    return std::nullopt;
}

std::optional<std::string> nickRefusal(std::string_view nick) {
    if (nick.size() > MaxNickLength) {
        return tooLong(IrcField::Nick, MaxNickLength);
    }
    // The first character has a narrower set than the rest: "a-1" passes, while "-a" and "1a" are
    // refused here.
    if (!isLetter(nick.front()) && !isSpecial(nick.front())) {
        return "A nick starts with a letter or one of [ ] \\ ` _ ^ { | }";
    }
    const bool valid = std::all_of(nick.begin(), nick.end(), [](char c) {
        return isLetter(c) || isDigit(c) || isSpecial(c) || c == '-';
    });
    if (!valid) {
        return "A nick holds only letters, digits, - and [ ] \\ ` _ ^ { | } (no space or comma)";
    }
    return std::nullopt;
}

std::optional<std::string> channelRefusal(std::string_view channel) {
    if (channel.size() > MaxChannelLength) {
        return tooLong(IrcField::Channel, MaxChannelLength);
    }
    // The size is tested too, so that a lone "#" is refused.
    if (std::string_view("#&+!").find(channel.front()) == std::string_view::npos ||
        channel.size() < 2) {
        return "A channel name starts with #, &, + or ! and has a name after it";
    }
    // RFC 2812's chanstring leaves out NUL, BEL, CR, LF, space, comma and colon.
    if (channel.find_first_of(std::string_view(" ,:\x07\r\n\0", 7)) != std::string_view::npos) {
        return "A channel name cannot hold a space, a comma, a colon or a control character";
    }
    return std::nullopt;
}

// A one-word parameter (a key, a user name): at most most bytes, visible characters only
// (no space, no control character) and never forbidden; else refused with message.
std::optional<std::string> wordRefusal(IrcField field, std::string_view value, std::size_t most,
                                       char forbidden, const char* message) {
    if (value.size() > most) {
        return tooLong(field, most);
    }
    const bool valid = std::all_of(value.begin(), value.end(), [forbidden](char c) {
        // Cast to unsigned because the bytes of a UTF-8 letter are negative in a signed char and
        // would otherwise fail the test against the space. DEL lies above the space and needs its
        // own test.
        return static_cast<unsigned char>(c) > ' ' && c != forbidden && c != 0x7F;
    });
    if (!valid) {
        return message;
    }
    // A leading colon makes a parameter the last one, taking in what follows it.
    if (!value.empty() && value.front() == ':') {
        return std::string(fieldName(field)) + " cannot start with a colon";
    }
    return std::nullopt;
}

std::string line(std::string text) {
    text += LineEnd;
    return text;
}

} // namespace

// Gives the message to show, or nothing when the value may be used. The tests common to all fields
// come first, then the field's own. nickLine(), joinLine() and partLine() insert their arguments
// as they are, so values are to pass here before they reach them.
std::optional<std::string> refusal(IrcField field, std::string_view value) {
    if (std::any_of(value.begin(), value.end(), breaksLine)) {
        return std::string(fieldName(field)) + " cannot hold a line break or a NUL";
    }
    if (value.empty()) {
        // Only the key and the password are optional; for the other fields an empty value would
        // leave a command without its parameter.
        if (field == IrcField::Key || field == IrcField::Password) {
            return std::nullopt; // none
        }
        return std::string(fieldName(field)) + " is empty";
    }
    switch (field) {
    case IrcField::Server:
        return serverRefusal(value);
    case IrcField::Nick:
        return nickRefusal(value);
    case IrcField::User:
        return wordRefusal(field, value, MaxUserLength, '@',
                           "A user name cannot hold a space, an @ or a control character");
    case IrcField::Channel:
        return channelRefusal(value);
    case IrcField::Key:
        return wordRefusal(field, value, MaxKeyLength, ',',
                           "A channel key cannot hold a space, a comma or a control character");
    case IrcField::Password:
        // Only the length is left to test: passLine() sends the password after a colon, so spaces
        // and a leading colon in it are kept.
        if (value.size() > MaxPasswordLength) {
            return tooLong(IrcField::Password, MaxPasswordLength);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::string passLine(std::string_view password) {
    return line("PASS :" + std::string(password));
}

std::string nickLine(std::string_view nick) {
    return line("NICK " + std::string(nick));
}

std::string userLine(std::string_view user, std::string_view realName) {
    return line("USER " + std::string(user) + " 0 * :" + std::string(realName));
}

std::string joinLine(std::string_view channel, std::string_view key) {
    std::string text = "JOIN " + std::string(channel);
    // Without a key the line ends at the channel, with no stray space after it.
    if (!key.empty()) {
        text += ' ';
        text += key;
    }
    return line(std::move(text));
}

std::string partLine(std::string_view channel) {
    return line("PART " + std::string(channel));
}

std::string quitLine(std::string_view message) {
    return line("QUIT :" + std::string(message));
}

// With no such byte in the token find_first_of gives npos and the whole token goes back;
// "abc\rQUIT" is answered with "PONG :abc". The length 3 is given because the NUL would otherwise
// end the set of characters.
std::string pongLine(std::string_view token) {
    // A token is written back only as far as a line may carry it: a CR, LF or NUL in it would
    // end the line and let the server write a command of its own.
    return line("PONG :" + std::string(token.substr(0, token.find_first_of(std::string_view("\r\n\0", 3)))));
}

std::string pingLine(std::string_view token) {
    return line("PING :" + std::string(token));
}

// Text with a line break or NUL gives nothing rather than a shortened message. The length is not
// tested here: privmsgBudget() tells how many bytes fit.
std::optional<std::string> privmsgLine(std::string_view channel, std::string_view text) {
    if (std::any_of(text.begin(), text.end(), breaksLine)) {
        return std::nullopt;
    }
    std::string message = "PRIVMSG " + std::string(channel) + " :";
    message += rowText(text);
    return line(std::move(message));
}

std::string rowText(std::string_view row) {
    return lineForClients(row);
}

// Puts attempt underscores after the nick, cutting its end where needed to make room: "bob" at
// attempt 2 gives "bob__", while a nick of MaxNickLength bytes loses its last two. Attempts of 0
// or less add nothing.
std::string retryNick(std::string_view nick, int attempt) {
    const auto added = static_cast<std::size_t>(std::max(attempt, 0));
    // Compared before subtracting, as the sizes are unsigned and would wrap round to a huge
    // number.
    const std::size_t kept =
        std::min(nick.size(), MaxNickLength > added ? MaxNickLength - added : 0);
    return std::string(nick.substr(0, kept)) + std::string(added, '_');
}

// "bob!u@host" gives "bob"; a prefix with neither mark, such as a server's name, comes back whole.
// The view points into prefix and must not outlive the message.
std::string_view IrcMessage::prefixNick() const {
    const std::string_view whole = prefix;
    return whole.substr(0, whole.find_first_of("!@"));
}

// Consumes text from the front: tags, prefix, command, then parameters. ":bob!u@h PRIVMSG #c :hi
// there" gives the prefix "bob!u@h", the command PRIVMSG and the parameters "#c" and "hi there".
// The line end must already be off, or it would stay in the last parameter.
std::optional<IrcMessage> parseIrcMessage(std::string_view text) {
    // Cuts the next word off text and skips the run of spaces after it, so what remains is empty
    // or starts with the next word.
    const auto word = [&text]() {
        const std::size_t end = text.find(' ');
        const std::string_view taken = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        return taken;
    };
    if (!text.empty() && text.front() == '@') {
        word(); // IRCv3 message tags
    }
    IrcMessage message;
    if (!text.empty() && text.front() == ':') {
        message.prefix = std::string(word().substr(1));
    }
    message.command = std::string(word());
    // Reached by an empty line and by one that holds nothing but tags or a prefix.
    if (message.command.empty()) {
        return std::nullopt;
    }
    while (!text.empty()) {
        // The last parameter keeps its spaces and may be empty: "TOPIC #c :" gives "#c" and an
        // empty text. A colon inside a word does not count, only one at its start.
        if (text.front() == ':') {
            message.params.emplace_back(text.substr(1));
            break;
        }
        message.params.emplace_back(word());
    }
    return message;
}

// Counts the line as the server relays it to others, with the sender's prefix in front, which is
// longer than the line sent. The 1 is the colon before the prefix. A prefix of 30 bytes and a
// channel of 5 take 1 + 30 + 9 + 5 + 2 + 2 = 49 bytes from IrcMessageBytes.
std::size_t privmsgBudget(std::string_view prefix, std::string_view channel) {
    constexpr std::string_view Command = " PRIVMSG ";
    constexpr std::string_view TextStart = " :";
    const std::size_t rest =
        1 + prefix.size() + Command.size() + channel.size() + TextStart.size() + LineEnd.size();
    // Tested first because the unsigned subtraction would wrap; 0 means that no text fits.
    return rest >= IrcMessageBytes ? 0 : IrcMessageBytes - rest;
}

std::size_t estimatedPrivmsgBudget(std::string_view nick, std::string_view user,
                                   std::string_view channel, std::size_t hostLength) {
    // nick!user@host; many servers put a ~ before a user name they could not check.
    const std::size_t prefix = nick.size() + 1 + 1 + user.size() + 1 + hostLength;
    // Only the prefix's length counts, so filler stands in for it. A nick of 3, a user of 4 and a
    // host of 63 bytes make 3 + 1 + 1 + 4 + 1 + 63 = 73.
    return privmsgBudget(std::string(prefix, 'x'), channel);
}

// Reads like "473 the channel is invite only (Cannot join channel)"; the number and the server's
// words are left out when empty.
std::string DeliveryStop::describe() const {
    std::string text = number.empty() ? meaning : number + " " + meaning;
    if (!serverText.empty()) {
        text += " (" + serverText + ")";
    }
    return text;
}

// Gives a stop for ERROR and for the replies listed here, nothing for other messages. Commands are
// compared as text, so a number has to match with its three digits.
std::optional<DeliveryStop> deliveryStop(const IrcMessage& message) {
    struct Known {
        std::string_view number;
        std::string_view meaning;
    };
    static constexpr std::array<Known, 15> Replies = {{
        {"263", "throttled: the server asks to try again later"},
        {"403", "no such channel"},
        {"404", "cannot send to the channel (moderated, or messages from outside refused)"},
        {"405", "joined too many channels"},
        {"432", "the nick is not allowed"},
        {"437", "the nick or channel is unavailable for now"},
        {"439", "throttled: messages go too fast"},
        {"451", "not registered"},
        {"464", "the server password is wrong"},
        {"465", "banned from the server"},
        {"471", "the channel is full"},
        {"473", "the channel is invite only"},
        {"474", "banned from the channel"},
        {"475", "the channel needs a key, or another one"},
        {"477", "the channel needs a registered nick"},
    }};
    // By custom the last parameter of an error reply is the server's own wording, which describe()
    // puts in brackets.
    const std::string trailing = message.params.empty() ? std::string() : message.params.back();
    // Handled apart from the table because the connection itself ends: this is the one stop whose
    // last value is true.
    if (message.command == "ERROR") {
        return DeliveryStop{"ERROR", trailing, "the server closed the link", true};
    }
    for (const Known& known : Replies) {
        if (message.command == known.number) {
            return DeliveryStop{std::string(known.number), trailing, std::string(known.meaning),
                                false};
        }
    }
    return std::nullopt;
}

} // namespace quarnasc
