// The input script: one item per line; the format is described in the README.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_state.h"
#include "platform/surface.h"

namespace platform {

namespace {

// Extended keys arrive as 0 and then the PC scan code.
const std::map<std::string, int> ScanCodes = {
    {"f1", 59},   {"f2", 60},   {"f3", 61},   {"f4", 62},   {"f5", 63},    {"f6", 64},
    {"f7", 65},   {"f8", 66},   {"f9", 67},   {"f10", 68},  {"f11", 133},  {"f12", 134},
    {"home", 71}, {"up", 72},   {"pgup", 73}, {"left", 75}, {"right", 77}, {"end", 79},
    {"down", 80}, {"pgdn", 81}, {"ins", 82},  {"del", 83}};
// Keys that arrive as a single byte, without the leading 0 of an extended key.
const std::map<std::string, int> PlainKeys = {
    {"enter", 13}, {"esc", 27}, {"backspace", 8}, {"tab", 9}, {"space", 32}};
inline constexpr std::size_t EchoLimit = 60;  // bytes of a bad line repeated in its report

// The value of one hexadecimal digit in either case, or -1 for any other character, by which
// DecodeText refuses a bad \x escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decodes the escapes of a typed text; 0 for an unknown or unfinished escape.
int DecodeText(const std::string& text, std::string& bytes) {
    // The result is appended to bytes, which may hold a decoded beginning when 0 is returned; the
    // caller must then drop it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i == text.size()) {
            return 0;
        }
        switch (text[i]) {
            case 'n':
            case 'r':
                bytes += '\r';
                break;
            case 'e':
                bytes += '\x1b';
                break;
            case 'b':
                bytes += '\b';
                break;
            case 's':
                bytes += ' ';
                break;
            case 't':
                bytes += '\t';
                break;
            case '\\':
                bytes += '\\';
                break;
            case 'x': {
                // Both digits must lie inside the text: in "\x4" the index i + 2 equals the size,
                // so the escape is refused. "\x41" gives 4 * 16 + 1 = 65, an 'A'.
                if (i + 2 >= text.size() || HexDigit(text[i + 1]) < 0 ||
                    HexDigit(text[i + 2]) < 0) {
                    return 0;
                }
                bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
                // Steps over the two digits; the loop's own increment then leaves the second one
                // behind.
                i += 2;
                break;
            }
            default:
                return 0;
        }
    }
    return 1;
}

// Reads numbers that must all be there, with nothing after them.
bool ReadNumbers(std::istringstream& in, int* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!(in >> values[i])) {
            return false;
        }
    }
    // One more word must fail to read: "10 20 x" is refused, while blanks after the last number do
    // no harm.
    std::string rest;
    return !(in >> rest);
}

bool OnScreen(int x, int y) {
    return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight;
}

// What follows the item's word and one separator. Further blanks belong to the text, so "type  a"
// with two spaces types a space and then the a; a line that ends at the word gives an empty
// string.
std::string RestOfLine(const std::string& line, const std::string& word) {
    std::size_t start = line.find(word) + word.size() + 1;
    return start < line.size() ? line.substr(start) : std::string();
}

// The end of a message that the caller begins with the path; a fault without words of its own gets
// the general ones.
const char* FaultText(FileFault fault) {
    switch (fault) {
        case FileFault::Missing:
            return "is missing";
        case FileFault::Directory:
            return "is a directory";
        case FileFault::NotRegular:
            return "is no regular file";
        case FileFault::NoAccess:
            return "cannot be read: no access";
        default:
            return "cannot be read";
    }
}

// The file's text queued for the clipboard; an empty message means it was read whole. A FIFO
// is refused, never waited for.
std::string QueueClipboardFile(const std::string& path) {
    std::FILE* file = OpenUserFile(path, "rb");
    if (file == nullptr) {
        return path + " " + FaultText(LastFileFault);
    }
    // Room for one byte more than the limit: a file of exactly 65536 bytes passes, and a larger
    // one betrays itself by the 65537th without being read to its end.
    std::string text(ClipboardFileLimit + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    // A short read may mean the end of the file or an error. ferror tells them apart and has to be
    // asked before fclose ends the stream.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return path + " cannot be read";
    }
    if (text.size() > ClipboardFileLimit) {
        return "file larger than " + std::to_string(ClipboardFileLimit) + " bytes";
    }
    // The item carries the contents as they were when the script was read, so a later change to
    // the file has no effect on it. An empty file queues an empty text.
    QueueItem({ScriptItem::Clipboard, text});
    return {};
}

// An item that writes the file named: empty message when it is queued.
std::string QueueOutput(ScriptItem::Kind kind, const std::string& path) {
    if (path.empty()) {
        return "needs a file name";
    }
    // Tested while the script is read, so that a bad path is reported with its line number;
    // nothing is opened or created yet.
    const std::string fault = OutputFault(path);
    if (!fault.empty()) {
        return fault;
    }
    QueueItem({kind, path});
    return {};
}

// One script line into the queue; an empty message means it was good.
std::string ParseLine(const std::string& line) {
    // The first word picks the item. Each branch checks its arguments before it queues anything,
    // so a bad line leaves the queue as it was.
    std::istringstream in(line);
    std::string word;
    // Blank lines and comments, indented ones too, count as good and queue nothing.
    if (!(in >> word) || word[0] == '#') {
        return {};
    }
    // Taken from the line itself, because a text or path may contain blanks that reading by words
    // would lose; items with numbers read on from the stream.
    std::string text = RestOfLine(line, word);
    std::string bytes;
    int v[4];
    if (word == "type") {
        if (text.empty() || !DecodeText(text, bytes)) {
            return "bad text";
        }
        QueueKeys(bytes);
    } else if (word == "key") {
        std::string name;
        in >> name;
        // The name stays empty when nothing follows "key"; neither table holds an empty name, so
        // that is reported as unknown.
        if (ScanCodes.count(name)) {
            // "key up" queues the bytes 0 and 72. The zero is built by count because a literal
            // "\0" would convert to an empty string.
            QueueKeys(std::string(1, '\0') + static_cast<char>(ScanCodes.at(name)));
        } else if (PlainKeys.count(name)) {
            QueueKeys(std::string(1, static_cast<char>(PlainKeys.at(name))));
        } else {
            return "unknown key \"" + name + "\"";
        }
    } else if (word == "click" || word == "rclick") {
        if (!ReadNumbers(in, v, 2) || !OnScreen(v[0], v[1])) {
            return "needs X Y on the screen";
        }
        QueueClick(v[0], v[1], word == "click" ? 0 : 1);
    } else if (word == "drag") {
        if (!ReadNumbers(in, v, 4) || !OnScreen(v[0], v[1]) || !OnScreen(v[2], v[3])) {
            return "needs X1 Y1 X2 Y2 on the screen";
        }
        QueueDrag(v[0], v[1], v[2], v[3]);
    } else if (word == "wait") {
        if (!ReadNumbers(in, v, 1) || v[0] < 0) {
            return "needs a number of hundredths";
        }
        // The five zeros fill X1 to Button, so that the number lands in Hundredths.
        QueueItem({ScriptItem::Wait, {}, 0, 0, 0, 0, 0, v[0]});
    } else if (word == "thinkkey") {
        std::int32_t after = -1;
        std::string keys;
        // getline goes on where the number stopped, so keys begins with the separating space:
        // "thinkkey 50 stop" leaves " stop", and substr(1) drops the space. Fewer than two
        // characters means that no text followed.
        if (!(in >> after) || after < 0 || !std::getline(in, keys) || keys.size() < 2 ||
            keys[0] != ' ' || !DecodeText(keys.substr(1), bytes)) {
            return "needs hundredths and a text";
        }
        QueueThinkKey(bytes, after);
    } else if (word == "clipboard") {
        // Unlike "type", this item accepts an empty text and queues it.
        if (!DecodeText(text, bytes)) {
            return "bad text";
        }
        QueueItem({ScriptItem::Clipboard, bytes});
    } else if (word == "clipboardfile") {
        return text.empty() ? "needs a file name" : QueueClipboardFile(text);
    } else if (word == "saveclipboard") {
        return QueueOutput(ScriptItem::SaveClipboard, text);
    } else if (word == "snapshot") {
        return QueueOutput(ScriptItem::Snapshot, text);
    } else {
        return "unknown item \"" + word + "\"";
    }
    return {};
}

}  // namespace

std::string OutputFault(const std::string& path) {
    std::error_code error;
    // The form with an error code does not throw. It follows symbolic links, so a link is judged
    // by its target.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // A missing file is no fault, since writing can create it.
    if (!std::filesystem::exists(status)) {
        return {};
    }
    if (std::filesystem::is_directory(status)) {
        return path + " is a directory";
    }
    return std::filesystem::is_regular_file(status) ? std::string() : path + " is no regular file";
}

void QueueKeys(const std::string& bytes) {
    // Empty input adds no item, which would have no byte to deliver.
    if (!bytes.empty()) {
        QueueItem({ScriptItem::Keys, bytes});
    }
}

void QueueClick(int x, int y, int button) {
    // Start and end are the same point, as in a drag of no length. The mask keeps the button to 0
    // or 1.
    QueueItem({ScriptItem::Click, {}, x, y, x, y, button & 1});
}

void QueueDrag(int x1, int y1, int x2, int y2) {
    QueueItem({ScriptItem::Drag, {}, x1, y1, x2, y2, 0});
}

void QueueThinkKey(const std::string& bytes, std::int32_t afterHundredths) {
    QueueItem({ScriptItem::ThinkKey, bytes, 0, 0, 0, 0, 0, afterHundredths});
}

namespace {

// The next line without its end, at most ScriptLineLimit bytes of it kept; false at the end.
bool ReadScriptLine(std::istream& in, std::string& line, bool& cut) {
    line.clear();
    cut = false;
    // Reading from the buffer directly leaves the stream's state flags alone, so the end is told
    // by the return value.
    std::streambuf* bytes = in.rdbuf();
    int c = bytes->sbumpc();
    // Only an end before the first byte means that no line is left. An empty line returns true,
    // and so does a last line without a newline.
    if (c == std::char_traits<char>::eof()) {
        return false;
    }
    // Bytes over the limit are read and dropped, which bounds the memory used and lets the next
    // call start at the next line, keeping the line numbers right.
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = bytes->sbumpc()) {
        if (line.size() < ScriptLineLimit) {
            line += static_cast<char>(c);
        } else {
            cut = true;
        }
    }
    // Accepts scripts with CR LF line ends; the CR would otherwise become part of a typed text or
    // a path.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::string Echo(const std::string& line) {
    return line.size() > EchoLimit ? line.substr(0, EchoLimit) + "..." : line;
}

// Queues the good lines and reports the bad ones on standard error; a bad line does not stop those
// after it.
int QueueLines(std::istream& in) {
    std::string line;
    int bad = 0;
    bool cut = false;
    for (int number = 1; ReadScriptLine(in, line, cut); ++number) {
        // A cut line is not parsed, since its beginning alone could pass as a good item with a
        // shortened text.
        std::string fault =
            cut ? "longer than " + std::to_string(ScriptLineLimit) + " bytes" : ParseLine(line);
        if (!fault.empty()) {
            ++bad;
            std::fprintf(stderr, "rochadix: script line %d: %s: %s\n", number, fault.c_str(),
                         Echo(line).c_str());
        }
    }
    return bad;
}

}  // namespace

int QueueScript(const std::string& script) {
    std::istringstream lines(script);
    return QueueLines(lines);
}

int LoadInputScript(const std::string& path) {
    std::error_code error;
    // On Linux a directory can be opened for reading and only the reads fail, so the stream test
    // below would not be enough.
    if (std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "rochadix: input script %s is a directory\n", path.c_str());
        return 0;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "rochadix: input script %s cannot be read: %s\n", path.c_str(),
                     std::strerror(errno));
        return 0;
    }
    // Bad lines are reported but do not make the loading fail: the result is still 1.
    QueueLines(file);
    return 1;
}

}  // namespace platform
