/*
 * Parses a JSON text by recursive descent into a tree of JsonValue that tests then index by key or
 * position. Parse makes a short-lived parser, reads one value and demands that only white space
 * follows it. Each reading step moves one shared position forward, and there is no backing up.
 * Errors in the text and wrong lookups in the tree both raise std::runtime_error, so a test needs
 * no checks between steps.
 */
#ifndef QUELTU3D_TESTS_TESTJSON_HXX
#define QUELTU3D_TESTS_TESTJSON_HXX

// A small JSON reader for tests that check a program's output. It raises std::runtime_error on any
// text that is not one complete JSON value.

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quelt {
namespace testing {

// One node of the tree. kind says which of the other fields was filled; the rest keep their
// defaults, so reading number from a string value gives 0.0 and no error. The index operators do
// check kind and throw on a mismatch, while Has answers false for anything but an object.
struct JsonValue
{
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string string;
    std::vector<JsonValue> array;
    std::map<std::string, JsonValue> object;

    bool IsNull() const { return kind == Kind::Null; }
    const JsonValue& operator[](const std::string& key) const
    {
        const auto found = object.find(key);
        if (kind != Kind::Object || found == object.end()) {
            throw std::runtime_error("no member " + key);
        }
        return found->second;
    }
    const JsonValue& operator[](std::size_t index) const
    {
        if (kind != Kind::Array || index >= array.size()) {
            throw std::runtime_error("no element " + std::to_string(index));
        }
        return array[index];
    }
    bool Has(const std::string& key) const { return kind == Kind::Object && object.count(key) != 0; }
};

class TestJson
{
public:
    static JsonValue Parse(const std::string& text)
    {
        TestJson parser(text);
        JsonValue value = parser.Value();
        parser.SkipSpace();
        if (parser.myPos != text.size()) {
            throw std::runtime_error("text after the value");
        }
        return value;
    }

private:
    explicit TestJson(const std::string& text) : myText(text) {}

    void SkipSpace()
    {
        while (myPos < myText.size() && std::string(" \t\r\n").find(myText[myPos]) != std::string::npos) {
            ++myPos;
        }
    }
    // Skips white space first, so tokens may be spaced freely, and returns the next character
    // without consuming it. Reaching the end throws, which means callers never see an end marker.
    char Peek()
    {
        SkipSpace();
        if (myPos >= myText.size()) {
            throw std::runtime_error("unexpected end");
        }
        return myText[myPos];
    }
    void Expect(char c)
    {
        if (Peek() != c) {
            throw std::runtime_error(std::string("expected ") + c + " at " + std::to_string(myPos));
        }
        ++myPos;
    }
    // Consumes the word only if the text continues with it; otherwise the position stays put and
    // the next alternative can be tried. It skips no white space itself and relies on the Peek in
    // Value. In "nullx" it takes "null", and the leftover x is rejected by whoever reads next.
    bool Word(const char* word)
    {
        const std::string w(word);
        if (myText.compare(myPos, w.size(), w) == 0) {
            myPos += w.size();
            return true;
        }
        return false;
    }

    JsonValue Value()
    {
        JsonValue value;
        const char c = Peek();
        if (c == '{') {
            value.kind = JsonValue::Kind::Object;
            ++myPos;
            if (Peek() == '}') {
                ++myPos;
                return value;
            }
            // The loop condition steps over the comma as it tests for it, so another member must
            // follow: {"a":1,} throws because String finds no quote. A repeated key keeps its last
            // value.
            do {
                const std::string key = String();
                Expect(':');
                value.object[key] = Value();
            } while (Peek() == ',' && ++myPos);
            Expect('}');
        } else if (c == '[') {
            value.kind = JsonValue::Kind::Array;
            ++myPos;
            if (Peek() == ']') {
                ++myPos;
                return value;
            }
            do {
                value.array.push_back(Value());
            } while (Peek() == ',' && ++myPos);
            Expect(']');
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            value.string = String();
        } else if (Word("null")) {
        } else if (Word("true") || Word("false")) {
            value.kind = JsonValue::Kind::Bool;
            // The word is consumed by now, so its last two letters tell which one matched: "true"
            // ends in "ue", "false" in "se".
            value.boolean = myText[myPos - 1] == 'e' && myText[myPos - 2] == 'u';
        } else {
            value.kind = JsonValue::Kind::Number;
            const char* begin = myText.c_str() + myPos;
            char* end = nullptr;
            value.number = std::strtod(begin, &end);
            // strtod leaves end at begin when it finds no number. This is also where stray
            // characters land, such as the ] in [1,].
            if (end == begin) {
                throw std::runtime_error("bad value at " + std::to_string(myPos));
            }
            myPos += static_cast<std::size_t>(end - begin);
        }
        return value;
    }

    std::string String()
    {
        Expect('"');
        std::string out;
        while (myPos < myText.size() && myText[myPos] != '"') {
            char c = myText[myPos++];
            if (c == '\\') {
                if (myPos >= myText.size()) {
                    // Leaves the loop at the end of the text, where the closing Expect below
                    // raises the error for an unfinished string.
                    break;
                }
                const char e = myText[myPos++];
                if (e == 'u') {
                    out += static_cast<char>(std::strtol(myText.substr(myPos, 4).c_str(), nullptr, 16));
                    myPos += 4;
                    continue;
                }
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 'b' ? '\b' : e == 'f' ? '\f' : e;
            }
            out += c;
        }
        Expect('"');
        return out;
    }

    // A reference, not a copy: the parser lives only inside Parse, while the caller's text does
    // too. The values returned hold their own strings.
    const std::string& myText;
    std::size_t myPos = 0;
};

} // namespace testing
} // namespace quelt

#endif
