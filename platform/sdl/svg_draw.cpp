/*
 * Turns SVG text into a Drawing and paints it on a cairo context. parse() checks that the bytes
 * are UTF-8, lets XmlReader build a tree of Element, then runs one Builder over that tree twice:
 * first to collect gradients and their ids, then to make Nodes with their styles resolved. The
 * first feature the Builder cannot draw goes into the shared Problems, and parse() then returns
 * its name in place of a drawing. draw() fits the root to the box asked for and has a Painter walk
 * the Nodes, with cairo's save and restore keeping each one's transform and clip to itself.
 */
#include "platform/sdl/svg_draw.hpp"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace tr::svg {

namespace {

constexpr double kPi = std::numbers::pi;

// --- XML: the part of it an SVG file uses ----------------------------------------------

struct Element {
  std::string name;
  // In file order. XmlReader::element() refuses a repeated name, so the first match in attr() is
  // the one match.
  std::vector<std::pair<std::string, std::string>> attrs;
  std::vector<Element> children;
  // Pieces on either side of a child or a comment are joined with nothing between them: a<b/>c
  // gives "ac".
  std::string text;  // the character data directly inside it
  int line = 0;
  // Null means the attribute is absent, which callers tell apart from an empty value. The pointer
  // goes into attrs and is good as long as that vector is left alone.
  const std::string* attr(std::string_view n) const {
    for (auto& [k, v] : attrs)
      if (k == n) return &v;
    return nullptr;
  }
};

// The root is depth 0. This bounds the recursion of element() and, through the shape of the tree,
// that of the Builder and the Painter later on.
constexpr int kMaxDepth = 100;
// Counted over the whole document, not per parent.
constexpr size_t kMaxElements = 500000;
// 32 MiB, checked by parseFile() while it reads; parse() itself takes text of whatever length it
// is given.
constexpr size_t kMaxFileBytes = size_t(32) << 20;

// A recursive-descent reader with one cursor, p_, that each method leaves just after what it read.
// It holds a view, so the text must outlive it, but the Elements it fills own copies of their
// strings. A failure records its message and then travels up as false or nullopt.
class XmlReader {
 public:
  explicit XmlReader(std::string_view s) : s_(s) {}

  // The document's root element, or nothing (error() says why).
  std::optional<Element> read() {
    // A UTF-8 byte order mark is stepped over, or the test for '<' below would take it for stray
    // text.
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
    std::optional<Element> root;
    // The same loop reads what stands before and after the root, so comments and <? ?> pass on
    // both sides of it.
    for (;;) {
      skipSpace();
      if (p_ >= s_.size()) break;
      if (!at("<")) return fail("text outside the root element");
      if (at("<?")) {
        if (!skipPast("?>")) return fail("unterminated <?");
      } else if (at("<!--")) {
        if (!skipPast("-->")) return fail("unterminated comment");
      } else if (at("<!DOCTYPE")) {
        // An internal subset can declare entities of its own: not for us.
        size_t end = s_.find_first_of("[>", p_);
        if (end == std::string_view::npos) return fail("unterminated <!DOCTYPE");
        // With an internal subset refused, the entities known to chars() are all that a document
        // can use.
        if (s_[end] == '[') return fail("a document type with declarations of its own");
        p_ = end + 1;
      } else {
        if (root) return fail("a second root element");
        Element e;
        // element() has already recorded why, so there is nothing to add here.
        if (!element(e, 0)) return std::nullopt;
        root = std::move(e);
      }
    }
    if (!root) return fail("no root element");
    return root;
  }
  const std::string& error() const { return error_; }

 private:
  // Keeps the first message, which is the innermost one, with the line the cursor was on at that
  // moment. It returns nullopt so that read() can return the call itself.
  std::nullopt_t fail(const std::string& why) {
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + why;
    return std::nullopt;
  }
  // The same for the methods that answer with a bool.
  bool failed(const std::string& why) {
    fail(why);
    return false;
  }
  // substr() shortens the piece near the end of the text, so a token cut off there compares
  // unequal. It needs p_ to be at most s_.size(), which every move of the cursor keeps.
  bool at(std::string_view t) const { return s_.substr(p_, t.size()) == t; }
  // Goes byte by byte to count line breaks. Use it, not p_ += n, wherever the skipped text may
  // hold one; name() can move p_ directly because no name character is a line break.
  void advance(size_t n) {
    for (size_t i = 0; i < n && p_ < s_.size(); ++i, ++p_)
      if (s_[p_] == '\n') ++line_;
  }
  // When t is missing the cursor stays put, so the error names the line where the unterminated
  // construct began.
  bool skipPast(std::string_view t) {
    size_t end = s_.find(t, p_);
    if (end == std::string_view::npos) return false;
    advance(end + t.size() - p_);
    return true;
  }
  void skipSpace() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r' || s_[p_] == '\n'))
      advance(1);
  }
  // Bytes from 0x80 up are accepted so that UTF-8 names pass whole. The cast is needed because
  // isalnum() is undefined for negative values.
  static bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == ':' || static_cast<unsigned char>(c) >= 0x80;
  }
  // Empty when no name starts here; each caller turns that into an error of its own.
  std::string name() {
    size_t b = p_;
    while (p_ < s_.size() && nameChar(s_[p_])) ++p_;
    return std::string(s_.substr(b, p_ - b));
  }
  // Character data up to the next '<' (or to quote, in an attribute), entities resolved.
  bool chars(std::string& out, char quote) {
    // With quote 0 this reads element content and stops at '<'; otherwise it stops at the same
    // quote that opened the value, so the other kind of quote is plain text. Running out of input
    // also ends the loop and returns true, which is why callers test p_ afterwards.
    while (p_ < s_.size() && s_[p_] != (quote ? quote : '<')) {
      char c = s_[p_];
      if (quote && c == '<') return failed("'<' inside an attribute value");
      if (c != '&') {
        out += c;
        advance(1);
        continue;
      }
      size_t semi = s_.find(';', p_);
      // The longest reference needed fits: in &#x10FFFF; the ';' is 9 bytes after the '&'. Without
      // a limit, a lone '&' would pair up with a ';' far down the file.
      if (semi == std::string_view::npos || semi - p_ > 12) return failed("a stray '&'");
      std::string_view ent = s_.substr(p_ + 1, semi - p_ - 1);
      if (ent == "lt")
        out += '<';
      else if (ent == "gt")
        out += '>';
      else if (ent == "amp")
        out += '&';
      else if (ent == "quot")
        out += '"';
      else if (ent == "apos")
        out += '\'';
      else if (ent.size() > 1 && ent[0] == '#') {
        // &#x41; leaves the digits "41" to be read in base 16, and &#65; leaves "65" in base 10;
        // both give 'A'.
        bool hex = ent[1] == 'x' || ent[1] == 'X';
        std::string_view digits = ent.substr(hex ? 2 : 1);
        unsigned long cp = 0;
        auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
        // from_chars stops at the first character it cannot use, so comparing end refuses "12z".
        // Zero, surrogates and values past U+10FFFF are refused too, which keeps the text valid
        // UTF-8 for cairo.
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
            cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
          return failed("a bad character reference &" + std::string(ent) + ";");
        utf8(out, uint32_t(cp));
      } else {
        return failed("an unknown entity &" + std::string(ent) + ";");
      }
      // The decoded character went straight to out and is not scanned again: &amp;lt; yields the
      // four characters &lt; and a decoded '<' opens no tag.
      advance(semi + 1 - p_);
    }
    return true;
  }
  // Six bits go into each trailing byte and the rest into the first: U+20AC becomes E2 82 AC. The
  // caller has already limited cp to what four bytes may hold.
  static void utf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }
  // At '<' of a start tag: the element, its attributes and all it holds.
  bool element(Element& e, int depth) {
    if (depth > kMaxDepth) return failed("elements nested too deep");
    if (++elements_ > kMaxElements) return failed("too many elements");
    e.line = line_;
    advance(1);
    e.name = name();
    if (e.name.empty()) return failed("a '<' without an element name");
    for (;;) {
      // Remembered to see whether any space was skipped. The ends "/>" and ">" need none before
      // them, but an attribute does: a="1"b="2" is refused at the second one.
      size_t before = p_;
      skipSpace();
      if (p_ >= s_.size()) return failed("unterminated <" + e.name + ">");
      if (at("/>")) {
        advance(2);
        return true;
      }
      if (at(">")) {
        advance(1);
        break;
      }
      if (p_ == before) return failed("attributes of <" + e.name + "> run together");
      std::string key = name();
      if (key.empty()) return failed("a bad attribute in <" + e.name + ">");
      skipSpace();
      if (!at("=")) return failed("attribute " + key + " has no value");
      advance(1);
      skipSpace();
      if (p_ >= s_.size() || (s_[p_] != '"' && s_[p_] != '\'')) {
        return failed("the value of " + key + " is not quoted");
      }
      char quote = s_[p_];
      advance(1);
      std::string value;
      if (!chars(value, quote)) return false;
      // chars() also returns true at the end of the input, so a missing closing quote shows up
      // here.
      if (p_ >= s_.size()) return failed("unterminated value of " + key);
      advance(1);
      for (auto& [k, v] : e.attrs)
        if (k == key) return failed("attribute " + key + " given twice");
      e.attrs.emplace_back(std::move(key), std::move(value));
    }
    // Its content, up to the matching end tag.
    for (;;) {
      // Appends, so each turn of the loop adds the next piece of text to what came before.
      if (!chars(e.text, 0)) return false;
      if (p_ >= s_.size()) return failed("<" + e.name + "> is never closed");
      if (at("</")) {
        advance(2);
        std::string end = name();
        skipSpace();
        // Space is allowed after the name, as in </g >, but the name has to be the one opened
        // last, which keeps the tree properly nested.
        if (end != e.name || !at(">"))
          return failed("</" + end + "> where </" + e.name + "> was expected");
        advance(1);
        return true;
      }
      // The order of these tests matters: a comment and a CDATA section also begin with "<!",
      // which further down is refused as a declaration.
      if (at("<!--")) {
        if (!skipPast("-->")) return failed("unterminated comment");
      } else if (at("<![CDATA[")) {
        // The 9 is the length of "<![CDATA[". What follows is copied as it stands, so '&' and '<'
        // keep their plain meaning up to "]]>".
        advance(9);
        size_t end = s_.find("]]>", p_);
        if (end == std::string_view::npos) return failed("unterminated CDATA section");
        e.text += s_.substr(p_, end - p_);
        advance(end + 3 - p_);
      } else if (at("<?")) {
        if (!skipPast("?>")) return failed("unterminated <?");
      } else if (at("<!")) {
        return failed("a declaration inside <" + e.name + ">");
      } else {
        // Filled in place. The reference stays good during the call because the recursion grows
        // the child's own vector, not this one.
        e.children.emplace_back();
        if (!element(e.children.back(), depth + 1)) return false;
      }
    }
  }

  std::string_view s_;
  size_t p_ = 0;
  int line_ = 1;
  size_t elements_ = 0;
  std::string error_;
};

// --- numbers, lengths, colours, transforms -----------------------------------------------

struct Matrix {
  // A point maps to x' = a*x + c*y + e and y' = b*x + d*y + f. The defaults leave it where it is.
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  // For translate(10 0) * scale(2), the point x = 1 becomes 2 and then 12; the other way round it
  // would be 22.
  Matrix operator*(const Matrix& m) const {  // m first, then this
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
  }
  bool identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0; }
  // A determinant near zero means the plane is squashed to a line or a point, as by scale(5 0).
  // The isfinite() test also catches matrices with NaN or infinite entries.
  bool invertible() const {
    double det = a * d - b * c;
    return std::isfinite(det) && std::fabs(det) > 1e-12;
  }
  // cairo_matrix_t lists xx, yx, xy, yy, x0, y0, which is the same order as SVG's a to f.
  cairo_matrix_t cairo() const { return {a, b, c, d, e, f}; }
};

// A cursor over one attribute value, shared by lengths, number lists, colours, transforms and path
// data. It does not copy the text, so the string has to outlive the Scanner.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}
  void skipSpace() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r'))
      ++p_;
  }
  void skipSeparator() {  // spaces, and one comma among them
    skipSpace();
    if (p_ < s_.size() && s_[p_] == ',') {
      ++p_;
      skipSpace();
    }
  }
  bool done() {
    skipSpace();
    return p_ >= s_.size();
  }
  // Gives '\0' at the end, so callers can compare without testing for it first.
  char peek() const { return p_ < s_.size() ? s_[p_] : '\0'; }
  // Has no bounds check: call it after peek() has shown a character to step over.
  void next() { ++p_; }
  // Finds the extent of the number by hand, then has from_chars convert exactly that range. SVG
  // lets numbers touch, so "1.5.5" reads as 1.5 and then .5, and "10-5" as 10 and then -5. On
  // failure v is left alone and the cursor has moved past spaces at most.
  bool number(double& v) {
    skipSpace();
    size_t q = p_, n = s_.size();
    bool plus = q < n && s_[q] == '+';
    if (plus) ++q;
    size_t from = q;  // (from_chars takes a '-' but no '+')
    if (!plus && q < n && s_[q] == '-') ++q;
    size_t digits = 0;
    auto digit = [&](size_t i) { return i < n && s_[i] >= '0' && s_[i] <= '9'; };
    for (; digit(q); ++q) ++digits;
    if (q < n && s_[q] == '.')
      for (++q; digit(q); ++q) ++digits;
    if (digits == 0) return false;
    // An 'e' counts as an exponent if a digit follows it, with or without a sign between. In "2em"
    // none does, so the number is 2 and "em" is left as the unit.
    if (q < n && (s_[q] == 'e' || s_[q] == 'E')) {
      size_t r = q + 1;
      if (r < n && (s_[r] == '+' || s_[r] == '-')) ++r;
      if (digit(r)) {
        while (digit(r)) ++r;
        q = r;
      }
    }
    double out = 0;
    auto [end, ec] = std::from_chars(s_.data() + from, s_.data() + q, out);
    // A value too large for a double, such as 1e999, fails here instead of becoming infinite.
    if (ec != std::errc() || end != s_.data() + q || !std::isfinite(out)) return false;
    p_ = q;
    v = out;
    return true;
  }
  // An arc's flag: a single 0 or 1, which may run into what follows.
  bool flag(bool& v) {
    // Reading "00.5" as a number would swallow both flags. Taken one character at a time it gives
    // 0, 0 and then leaves .5 for the coordinate.
    skipSeparator();
    if (p_ < s_.size() && (s_[p_] == '0' || s_[p_] == '1')) {
      v = s_[p_++] == '1';
      return true;
    }
    return false;
  }
  std::string_view rest() const { return s_.substr(p_); }
  std::string word() {
    skipSpace();
    size_t b = p_;
    while (p_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[p_]))) ++p_;
    return std::string(s_.substr(b, p_ - b));
  }

 private:
  std::string_view s_;
  size_t p_ = 0;
};

std::string trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

// What the parse of a document ran into that is not drawn here: the first one counts.
struct Problems {
  // Once this is set parse() returns no drawing at all, so a note gives up the whole picture here,
  // not just the one property.
  std::string unsupported;
  void note(const std::string& what) {
    if (unsupported.empty()) unsupported = what;
  }
};

// A length in user units: a number, or a number of px. Other units are noted.
std::optional<double> length(std::string_view v, Problems& pr, const char* what) {
  // "24" and "24px" both give 24. "2em" and "50%" are noted, while text that starts with no number
  // gives nothing and leaves no note, so the caller's default holds.
  Scanner sc(v);
  double x = 0;
  if (!sc.number(x)) return std::nullopt;
  std::string unit = trimmed(sc.rest());
  if (unit.empty() || unit == "px") return x;
  pr.note(std::string(what) + " in '" + unit + "'");
  return std::nullopt;
}

// A number or a percentage, as a fraction when it is one (a gradient's bounding-box units).
std::optional<double> fraction(std::string_view v) {
  // "50%" and "0.5" both give 0.5; another suffix gives nothing, and no note is made.
  Scanner sc(v);
  double x = 0;
  if (!sc.number(x)) return std::nullopt;
  std::string unit = trimmed(sc.rest());
  if (unit.empty()) return x;
  if (unit == "%") return x / 100;
  return std::nullopt;
}

// Stops without complaint at the first thing that is not a number: "1,,2" gives just 1. Callers
// that need a certain count have to check the size.
std::vector<double> numbers(std::string_view v) {
  std::vector<double> out;
  Scanner sc(v);
  double x = 0;
  for (;;) {
    sc.skipSeparator();
    if (!sc.number(x)) break;
    out.push_back(x);
  }
  return out;
}

struct Rgb {
  // Channels run from 0 to 1, as cairo takes them.
  double r = 0, g = 0, b = 0;
  double a = 1;  // (a colour may carry its own opacity)
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A colour as CSS writes it: #rgb, #rrggbb, rgb(...) or a few names. Nothing when it is not
// one (a name not known here is noted).
std::optional<Rgb> colour(const std::string& v, Problems& pr) {
  // #rgb, #rgba, #rrggbb and #rrggbbaa.
  if (!v.empty() && v[0] == '#' &&
      (v.size() == 4 || v.size() == 5 || v.size() == 7 || v.size() == 9)) {
    size_t n = v.size() - 1;
    int d[8];
    for (size_t i = 0; i < n; ++i)
      if ((d[i] = hexDigit(v[i + 1])) < 0) return std::nullopt;
    double c[4] = {0, 0, 0, 1};
    // In the short forms each digit stands for itself doubled, which is the same as times 17: 8
    // becomes 0x88, or 136. So #80f gives 136, 0 and 255, each then divided by 255.
    bool shortForm = n <= 4;
    for (size_t k = 0; k < (n == 4 || n == 8 ? 4u : 3u); ++k)
      c[k] = (shortForm ? d[k] * 17 : d[2 * k] * 16 + d[2 * k + 1]) / 255.0;
    return Rgb{c[0], c[1], c[2], c[3]};
  }
  if (v.rfind("rgb(", 0) == 0 && v.back() == ')') {
    // Kept in a variable of its own because the Scanner only looks into it. The 5 takes off "rgb("
    // and the closing bracket.
    std::string inner = v.substr(4, v.size() - 5);
    double c[3];
    Scanner sc(inner);
    for (int i = 0; i < 3; ++i) {
      sc.skipSeparator();
      if (!sc.number(c[i])) return std::nullopt;
      // 50% becomes 127.5, which the rounding below makes 128, so percentages land on whole steps
      // of 255 as plain numbers do.
      if (sc.peek() == '%') {
        sc.next();
        c[i] = c[i] * 255 / 100;
      }
      c[i] = std::clamp(c[i], 0.0, 255.0);
    }
    // Anything left over, such as a fourth value, makes the colour invalid.
    if (!sc.done()) return std::nullopt;
    return Rgb{std::round(c[0]) / 255, std::round(c[1]) / 255, std::round(c[2]) / 255};
  }
  static const std::map<std::string, uint32_t> names = {
      {"black", 0x000000},  {"white", 0xffffff},  {"red", 0xff0000},     {"lime", 0x00ff00},
      {"green", 0x008000},  {"blue", 0x0000ff},   {"yellow", 0xffff00},  {"gray", 0x808080},
      {"grey", 0x808080},   {"silver", 0xc0c0c0}, {"orange", 0xffa500},  {"navy", 0x000080},
      {"maroon", 0x800000}, {"purple", 0x800080}, {"teal", 0x008080},    {"olive", 0x808000},
      {"aqua", 0x00ffff},   {"cyan", 0x00ffff},   {"fuchsia", 0xff00ff}, {"magenta", 0xff00ff},
      {"pink", 0xffc0cb},   {"brown", 0xa52a2a},  {"gold", 0xffd700}};
  if (v == "transparent") return Rgb{0, 0, 0, 0};
  std::string lower;
  for (char ch : v) lower += char(std::tolower(static_cast<unsigned char>(ch)));
  if (auto it = names.find(lower); it != names.end())
    return Rgb{(it->second >> 16) / 255.0, ((it->second >> 8) & 0xff) / 255.0,
               (it->second & 0xff) / 255.0};
  // A word made of letters alone is probably a real colour name missing from the table, such as
  // "coral", so it is noted. Other unreadable text is just invalid and leaves no note.
  if (!lower.empty() && std::all_of(lower.begin(), lower.end(), [](char ch) {
        return std::isalpha(static_cast<unsigned char>(ch)) != 0;
      }))
    pr.note("the colour '" + v + "'");
  return std::nullopt;
}

// A transform list, applied right to left as written left to right. False on a malformed one
// (the element then draws as if it had none, as the library does).
bool transformList(std::string_view v, Matrix& out) {
  // The result goes to out at the very end, so a malformed list leaves out as it was. An empty
  // list gives the identity.
  Scanner sc(v);
  Matrix m;
  while (!sc.done()) {
    std::string fn = sc.word();
    sc.skipSpace();
    if (sc.peek() != '(') return false;
    sc.next();
    std::vector<double> a;
    double x = 0;
    for (;;) {
      sc.skipSeparator();
      if (!sc.number(x)) break;
      a.push_back(x);
    }
    sc.skipSpace();
    // The loop above ends at the first thing that is not a number, and that has to be the closing
    // bracket.
    if (sc.peek() != ')') return false;
    sc.next();
    sc.skipSeparator();
    Matrix t;
    constexpr double kRad = kPi / 180;
    // The count of numbers is part of each match: rotate(45 10) has two and fits no case, which
    // fails the whole list.
    if (fn == "matrix" && a.size() == 6) {
      t = {a[0], a[1], a[2], a[3], a[4], a[5]};
    } else if (fn == "translate" && (a.size() == 1 || a.size() == 2)) {
      t.e = a[0];
      t.f = a.size() == 2 ? a[1] : 0;
    } else if (fn == "scale" && (a.size() == 1 || a.size() == 2)) {
      t.a = a[0];
      t.d = a.size() == 2 ? a[1] : a[0];
    } else if (fn == "rotate" && (a.size() == 1 || a.size() == 3)) {
      double cs = std::cos(a[0] * kRad), sn = std::sin(a[0] * kRad);
      Matrix r{cs, sn, -sn, cs, 0, 0};
      if (a.size() == 3) {
        // Turns about a point by moving it to the origin and back: rotate(90 10 10) leaves (10,10)
        // where it is and takes (20,10) to (10,20).
        Matrix to{1, 0, 0, 1, a[1], a[2]}, back{1, 0, 0, 1, -a[1], -a[2]};
        r = to * r * back;
      }
      t = r;
    } else if (fn == "skewX" && a.size() == 1) {
      t.c = std::tan(a[0] * kRad);
    } else if (fn == "skewY" && a.size() == 1) {
      t.b = std::tan(a[0] * kRad);
    } else {
      return false;
    }
    m = m * t;
  }
  out = m;
  return true;
}

// --- the drawing -------------------------------------------------------------------------

struct Gradient {
  bool radial = false;
  bool userSpace = false;  // else fractions of the shape's bounding box
  double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
  // These defaults are fractions of the box, so they hold when userSpace is false; with it true,
  // Builder::gradient() notes a missing coordinate.
  double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;
  Matrix transform;
  cairo_extend_t spread = CAIRO_EXTEND_PAD;
  struct Stop {
    // Between 0 and 1 and never below the stop before it, which gradient() sees to.
    double offset;
    Rgb rgb;
    // The stop-opacity, multiplied with the colour's own opacity when painted.
    double alpha;
  };
  std::vector<Stop> stops;
};

struct Paint {
  enum Kind { None, Colour, Gradient } kind = None;
  Rgb rgb;
  // Index into Drawing::gradients, or -1 when kind is not Gradient. An index stays right while
  // that vector grows, as a pointer would not.
  int gradient = -1;
};

struct Style {
  // The defaults here are what Builder::root() starts inheritance from: filled black, no outline.
  // Opacity is missing on purpose: it belongs to the Node, as children do not inherit it.
  Paint fill{Paint::Colour, {}, -1};
  Paint stroke;
  double fillOpacity = 1, strokeOpacity = 1;
  double strokeWidth = 1, miterLimit = 4;
  cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
  cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
  cairo_fill_rule_t fillRule = CAIRO_FILL_RULE_WINDING;
  // Empty means a solid line.
  std::vector<double> dashes;
  double dashOffset = 0;
  std::string fontFamily = "sans-serif";
  double fontSize = 12;
  bool bold = false, italic = false;
  int anchor = 0;  // 0 start, 1 middle, 2 end
  bool visible = true;
  Rgb current;  // currentColor
};

enum class Aspect { None, Min, Mid, Max };
struct Fit {
  Aspect x = Aspect::Mid, y = Aspect::Mid;
  // True scales the viewBox to cover the box, with the overflow left to the clip; false scales it
  // to fit inside.
  bool slice = false;
  bool none = false;
};

struct Segment {
  enum Op { Move, Line, Curve, Close } op;
  // Move and Line use the first two, Curve all six as two control points and the end, and Close
  // none; the unused ones are zero.
  double p[6];
};

struct Node {
  // One struct serves all kinds, and a field marked with a kind has no meaning for the others.
  enum Kind { Group, Viewport, Shape, Words } kind = Group;
  Matrix transform;
  double opacity = 1;
  Style style;
  std::vector<Segment> path;  // Shape
  std::string words;          // Words
  double x = 0, y = 0;        // Words: where the baseline starts; Viewport: its corner
  double w = 0, h = 0;        // Viewport
  bool hasViewBox = false;
  // Set when hasViewBox is true. The sizes may still be zero or negative as read, so they must be
  // checked before fitted() divides by them.
  double vbx = 0, vby = 0, vbw = 0, vbh = 0;
  Fit fit;
  bool clip = true;  // Viewport
  std::vector<Node> children;
};

}  // namespace

struct Drawing {
  // Its w and h stay 0, because draw() is given the size and handles this node itself;
  // Painter::viewport() would draw nothing for it.
  Node root;  // the outermost <svg>, as a viewport at 0,0
  // Zero when absent or unreadable.
  double width = 0, height = 0;
  std::vector<Gradient> gradients;
};

namespace {

// --- paths -------------------------------------------------------------------------------

class PathBuilder {
 public:
  // Appends to the caller's vector and tracks the current point in cx_, cy_ and the start of the
  // subpath in sx_, sy_. Relative commands, reflected control points and arcs all count on the
  // current point being right after each call.
  explicit PathBuilder(std::vector<Segment>& out) : out_(out) {}
  void move(double x, double y) {
    out_.push_back({Segment::Move, {x, y}});
    cx_ = sx_ = x;
    cy_ = sy_ = y;
  }
  void line(double x, double y) {
    out_.push_back({Segment::Line, {x, y}});
    cx_ = x;
    cy_ = y;
  }
  void curve(double x1, double y1, double x2, double y2, double x, double y) {
    out_.push_back({Segment::Curve, {x1, y1, x2, y2, x, y}});
    cx_ = x;
    cy_ = y;
  }
  void quad(double qx, double qy, double x, double y) {
    // A quadratic curve is raised to a cubic by putting each control point two thirds of the way
    // from its end to the single one. From (0,0) by (3,3) to (6,0), they are (2,2) and (4,2).
    curve(cx_ + 2.0 / 3 * (qx - cx_), cy_ + 2.0 / 3 * (qy - cy_), x + 2.0 / 3 * (qx - x),
          y + 2.0 / 3 * (qy - y), x, y);
  }
  void close() {
    out_.push_back({Segment::Close, {}});
    // Closing takes the pen back to where the subpath began, and a relative command after it
    // counts from there.
    cx_ = sx_;
    cy_ = sy_;
  }
  // An elliptical arc from the current point, as SVG gives it (endpoint form).
  void arc(double rx, double ry, double angle, bool large, bool sweep, double x, double y) {
    double x0 = cx_, y0 = cy_;
    // With both ends the same there is no single ellipse to pick, so nothing is added; a zero
    // radius below becomes a straight line and avoids a division by zero.
    if (x0 == x && y0 == y) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
      line(x, y);
      return;
    }
    double phi = angle * kPi / 180, cs = std::cos(phi), sn = std::sin(phi);
    double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
    // Half the chord, turned into the ellipse's own axes, so that the rest can work as if it were
    // not rotated.
    double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    // Above 1 the ellipse is too small to reach both ends, and its radii grow until it just does.
    // With radius 1 and ends 4 apart, lambda is 4 and the radius becomes 2.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
      double s = std::sqrt(lambda);
      rx *= s;
      ry *= s;
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After the radii have been enlarged, num should be zero but may come out slightly negative;
    // max() keeps sqrt() from giving NaN.
    double k = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two ellipses of this size pass through both ends, with centres on opposite sides of the
    // chord; the sign picks the one the flags ask for.
    if (large == sweep) k = -k;
    double cxp = k * rx * y1 / ry, cyp = -k * ry * x1 / rx;
    double ccx = cs * cxp - sn * cyp + (x0 + x) / 2, ccy = sn * cxp + cs * cyp + (y0 + y) / 2;
    auto angleOf = [](double ux, double uy, double vx, double vy) {
      return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double t1 = angleOf(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double dt = angleOf((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    // angleOf() gives the short way round. If that is the wrong direction a full turn is added or
    // taken off: -90 degrees with sweep set becomes 270.
    if (!sweep && dt > 0) dt -= 2 * kPi;
    if (sweep && dt < 0) dt += 2 * kPi;
    ellipse(ccx, ccy, rx, ry, phi, t1, dt);
    cx_ = x;  // exactly where it was asked to end
    cy_ = y;
  }
  // Cubic pieces of an ellipse from angle t1 over dt (at most a quarter turn each).
  void ellipse(double ccx, double ccy, double rx, double ry, double phi, double t1, double dt) {
    // A full circle divides to 4, give or take rounding; the 1e-9 keeps a hair above 4 from making
    // a fifth piece. At least one piece is made, so n is safe to divide by.
    int n = std::max(1, int(std::ceil(std::fabs(dt) / (kPi / 2) - 1e-9)));
    // The handle length with which a cubic follows a circular arc of this step closely; for a
    // quarter turn it is about 0.552 of the radius.
    double step = dt / n, k = 4.0 / 3 * std::tan(step / 4);
    double cs = std::cos(phi), sn = std::sin(phi);
    // Takes a point of the unit circle to the ellipse: scaled by the radii, turned by phi, then
    // moved to the centre.
    auto at = [&](double ex, double ey, double& px, double& py) {
      px = ccx + cs * rx * ex - sn * ry * ey;
      py = ccy + sn * rx * ex + cs * ry * ey;
    };
    double t = t1;
    for (int i = 0; i < n; ++i) {
      double c1 = std::cos(t), s1 = std::sin(t), c2 = std::cos(t + step), s2 = std::sin(t + step);
      double ax, ay, bx, by, ex, ey;
      // The control points lie along the tangents at the two ends of the piece: forwards from its
      // start and backwards from its end. The start itself is not added, so the caller must
      // already be there.
      at(c1 - k * s1, s1 + k * c1, ax, ay);
      at(c2 + k * s2, s2 - k * c2, bx, by);
      at(c2, s2, ex, ey);
      curve(ax, ay, bx, by, ex, ey);
      t += step;
    }
  }
  double x() const { return cx_; }
  double y() const { return cy_; }

 private:
  std::vector<Segment>& out_;
  double cx_ = 0, cy_ = 0, sx_ = 0, sy_ = 0;
};

// Path data. An error ends the path where it is, as the SVG rules say: what came before
// is drawn.
void pathData(std::string_view d, std::vector<Segment>& out) {
  Scanner sc(d);
  PathBuilder pb(out);
  // Stays set between turns, so numbers with no letter of their own repeat the last command; 0
  // means there is none to repeat.
  char cmd = 0;
  double lastCx = 0, lastCy = 0;  // the last control point, for S and T
  char lastCmd = 0;
  bool started = false;
  for (;;) {
    sc.skipSeparator();
    if (sc.done()) return;
    char c = sc.peek();
    if (std::isalpha(static_cast<unsigned char>(c))) {
      cmd = c;
      sc.next();
    } else if (cmd == 0) {
      return;
    }
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    char up = char(std::toupper(static_cast<unsigned char>(cmd)));
    // Taken once per command, so in a relative curve the control points and the end all count from
    // where the curve starts.
    double ox = rel ? pb.x() : 0, oy = rel ? pb.y() : 0;
    double a[7];
    // Each caller returns on false before touching the PathBuilder, so a command cut short adds
    // nothing.
    auto take = [&](int n) {
      for (int i = 0; i < n; ++i) {
        if (i > 0) sc.skipSeparator();
        if (!sc.number(a[i])) return false;
      }
      return true;
    };
    // A path has to open with a move; with anything else first, nothing is drawn.
    if (!started && up != 'M') return;
    switch (up) {
      case 'M':
        if (!take(2)) return;
        pb.move(ox + a[0], oy + a[1]);
        started = true;
        // "M 0 0 10 0" is a move followed by a line to (10,0).
        cmd = rel ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
        if (!take(2)) return;
        pb.line(ox + a[0], oy + a[1]);
        break;
      case 'H':
        if (!take(1)) return;
        pb.line(ox + a[0], pb.y());
        break;
      case 'V':
        if (!take(1)) return;
        pb.line(pb.x(), oy + a[0]);
        break;
      case 'C':
        if (!take(6)) return;
        pb.curve(ox + a[0], oy + a[1], ox + a[2], oy + a[3], ox + a[4], oy + a[5]);
        lastCx = ox + a[2];
        lastCy = oy + a[3];
        break;
      case 'S': {
        if (!take(4)) return;
        // After another cubic, the first control point mirrors the last one through the current
        // point: (8,2) seen from (10,0) gives (12,-2). After any other command it is the current
        // point itself.
        bool smooth = lastCmd == 'C' || lastCmd == 'S';
        double x1 = smooth ? 2 * pb.x() - lastCx : pb.x(),
               y1 = smooth ? 2 * pb.y() - lastCy : pb.y();
        pb.curve(x1, y1, ox + a[0], oy + a[1], ox + a[2], oy + a[3]);
        lastCx = ox + a[0];
        lastCy = oy + a[1];
        break;
      }
      case 'Q':
        if (!take(4)) return;
        pb.quad(ox + a[0], oy + a[1], ox + a[2], oy + a[3]);
        lastCx = ox + a[0];
        lastCy = oy + a[1];
        break;
      case 'T': {
        if (!take(2)) return;
        bool smooth = lastCmd == 'Q' || lastCmd == 'T';
        double qx = smooth ? 2 * pb.x() - lastCx : pb.x(),
               qy = smooth ? 2 * pb.y() - lastCy : pb.y();
        pb.quad(qx, qy, ox + a[0], oy + a[1]);
        // The mirrored point is stored as if it had been written, so a run of T commands goes on
        // mirroring.
        lastCx = qx;
        lastCy = qy;
        break;
      }
      case 'A': {
        bool large = false, sweep = false;
        // Radii and angle only. The flags have to go through flag(), since number() would join
        // them to the digits that follow.
        if (!take(3)) return;
        if (!sc.flag(large) || !sc.flag(sweep)) return;
        sc.skipSeparator();
        if (!sc.number(a[5])) return;
        sc.skipSeparator();
        if (!sc.number(a[6])) return;
        pb.arc(a[0], a[1], a[2], large, sweep, ox + a[5], oy + a[6]);
        break;
      }
      case 'Z':
        pb.close();
        cmd = 0;  // numbers after it, with no command of their own, end the path
        break;
      default:
        return;  // not a path command: the path ends here
    }
    lastCmd = up;
  }
}

// --- from elements to the drawing ----------------------------------------------------------

class Builder {
 public:
  // Call gradients() before root(): paint() looks up url(#id) in ids_ while the shapes are built,
  // and a shape may stand ahead of its gradient in the file.
  Builder(Drawing& d, Problems& pr) : d_(d), pr_(pr) {}

  // Searches the whole tree, so a gradient is found outside <defs> as well.
  void gradients(const Element& e) {
    if (e.name == "linearGradient" || e.name == "radialGradient") gradient(e);
    for (auto& c : e.children) gradients(c);
  }

  // The outermost <svg>.
  void root(const Element& e) {
    Node& n = d_.root;
    n.kind = Node::Viewport;
    n.clip = false;  // the box it is drawn into is the surface
    viewport(e, n, true);
    // A width of "100%" is noted like any other unit, which means no drawing.
    if (auto* v = e.attr("width")) d_.width = length(*v, pr_, "a width").value_or(0);
    if (auto* v = e.attr("height")) d_.height = length(*v, pr_, "a height").value_or(0);
    Style inherited;
    // The root's own transform and opacity land in n, where draw() picks them up.
    properties(e, n, inherited);
    children(e, n);
  }

 private:
  void gradient(const Element& e) {
    Gradient g;
    g.radial = e.name == "radialGradient";
    for (const char* a : {"href", "xlink:href"})
      if (e.attr(a)) pr_.note("a gradient that takes its stops from another");
    if (auto* v = e.attr("gradientUnits")) g.userSpace = *v == "userSpaceOnUse";
    // The result can be ignored: on a malformed list g.transform is still the identity.
    if (auto* v = e.attr("gradientTransform")) transformList(*v, g.transform);
    if (auto* v = e.attr("spreadMethod"))
      g.spread = *v == "reflect"  ? CAIRO_EXTEND_REFLECT
                 : *v == "repeat" ? CAIRO_EXTEND_REPEAT
                                  : CAIRO_EXTEND_PAD;
    // In user space a percentage is a share of the viewport, which is not worked out here, and a
    // missing coordinate would have to be one; both are noted. In box units a missing or
    // unreadable value keeps the default.
    auto num = [&](const char* name, double& out) {
      if (auto* v = e.attr(name)) {
        std::string s = trimmed(*v);
        if (g.userSpace && !s.empty() && s.back() == '%')
          pr_.note("a gradient in user space given in percent");
        else if (auto f = fraction(s))
          out = *f;
      } else if (g.userSpace) {
        pr_.note("a gradient in user space without its " + std::string(name));
      }
    };
    if (g.radial) {
      num("cx", g.cx);
      num("cy", g.cy);
      num("r", g.r);
      // The focus defaults to the centre, so this has to come after cx and cy are read and before
      // fx and fy.
      g.fx = g.cx;
      g.fy = g.cy;
      if (e.attr("fx")) num("fx", g.fx);
      if (e.attr("fy")) num("fy", g.fy);
      if (e.attr("fr")) pr_.note("a gradient's focal radius");
    } else {
      num("x1", g.x1);
      num("y1", g.y1);
      num("x2", g.x2);
      num("y2", g.y2);
    }
    // Offsets may not go backwards: stops at 0.6 and then 0.4 end up both at 0.6, a hard edge.
    double last = 0;
    for (auto& s : e.children) {
      if (s.name != "stop") continue;
      Gradient::Stop st{0, {}, 1};
      std::map<std::string, std::string> props;
      // Attributes go in first, so that the style declarations overwrite them.
      for (auto& [k, v] : s.attrs) props[k] = v;
      if (auto* style = s.attr("style")) declarations(*style, props);
      if (auto it = props.find("offset"); it != props.end())
        st.offset = fraction(trimmed(it->second)).value_or(0);
      if (auto it = props.find("stop-color"); it != props.end())
        st.rgb = colour(trimmed(it->second), pr_).value_or(Rgb{});
      if (auto it = props.find("stop-opacity"); it != props.end())
        st.alpha = std::clamp(fraction(trimmed(it->second)).value_or(1), 0.0, 1.0);
      st.offset = std::clamp(st.offset, last, 1.0);
      last = st.offset;
      g.stops.push_back(st);
    }
    // Without an id nothing can refer to the gradient, so it is dropped. When two share an id, the
    // later one is found.
    if (auto* id = e.attr("id")) {
      ids_[*id] = int(d_.gradients.size());
      d_.gradients.push_back(std::move(g));
    }
  }

  // Reads "fill:red; stroke:none" into props, over what is there already. A piece without a colon
  // is skipped, and "!important" is cut off without giving any priority.
  static void declarations(const std::string& style, std::map<std::string, std::string>& props) {
    std::istringstream in(style);
    std::string decl;
    while (std::getline(in, decl, ';')) {
      size_t colon = decl.find(':');
      if (colon == std::string::npos) continue;
      std::string k = trimmed(std::string_view(decl).substr(0, colon));
      std::string v = trimmed(std::string_view(decl).substr(colon + 1));
      if (size_t bang = v.find("!important"); bang != std::string::npos)
        v = trimmed(v.substr(0, bang));
      if (!k.empty()) props[k] = v;
    }
  }

  void viewport(const Element& e, Node& n, bool outermost) {
    if (auto* v = e.attr("viewBox")) {
      std::vector<double> vb = numbers(*v);
      // With any other count the viewBox counts as absent.
      if (vb.size() == 4) {
        n.hasViewBox = true;
        n.vbx = vb[0];
        n.vby = vb[1];
        n.vbw = vb[2];
        n.vbh = vb[3];
      }
    }
    if (auto* v = e.attr("preserveAspectRatio")) {
      std::istringstream in(*v);
      std::string align, mode;
      in >> align >> mode;
      // "defer" may stand ahead of the alignment and changes nothing here, so the next two words
      // are read in its place.
      if (align == "defer") in >> align >> mode;
      if (align == "none") {
        n.fit.none = true;
      } else if (align.size() == 8 && align[0] == 'x' && align[4] == 'Y') {
        auto part = [](const std::string& s) {
          return s == "Min" ? Aspect::Min : s == "Max" ? Aspect::Max : Aspect::Mid;
        };
        // In "xMidYMax" the parts are characters 1 to 3, "Mid", and 5 to 7, "Max".
        n.fit.x = part(align.substr(1, 3));
        n.fit.y = part(align.substr(5, 3));
      }
      n.fit.slice = mode == "slice";
    }
    // The outermost size is read by root() into the Drawing, and its place is the box given to
    // draw().
    if (outermost) return;
    auto len = [&](const char* name, double& out, bool needed) {
      if (auto* v = e.attr(name))
        out = length(*v, pr_, "a nested viewport's size").value_or(0);
      else if (needed)
        pr_.note("a nested viewport without its " + std::string(name));
    };
    len("x", n.x, false);
    len("y", n.y, false);
    len("width", n.w, true);
    len("height", n.h, true);
    if (auto* v = e.attr("overflow")) n.clip = !(*v == "visible" || *v == "auto");
  }

  // The properties an element gives itself, over what it inherits.
  void properties(const Element& e, Node& n, const Style& inherited) {
    // Starts from a full copy of the parent's style and overwrites what the element sets. The
    // transform and the opacity are not part of Style, so they are not passed down.
    n.style = inherited;
    std::map<std::string, std::string> props;
    for (auto& [k, v] : e.attrs) props[k] = v;
    if (auto it = props.find("style"); it != props.end()) {
      // Copied before the erase, which would leave a reference to it dangling.
      std::string style = it->second;
      props.erase(it);
      declarations(style, props);  // the style attribute wins
    }
    // currentColor is the colour in force where it is used.
    if (auto it = props.find("color"); it != props.end())
      if (auto c = colour(trimmed(it->second), pr_)) n.style.current = *c;
    Style& s = n.style;
    for (auto& [k, raw] : props) {
      std::string v = trimmed(raw);
      if (v == "inherit") continue;
      if (k == "fill") {
        paint(v, s.fill, s);
      } else if (k == "stroke") {
        paint(v, s.stroke, s);
      } else if (k == "fill-opacity" || k == "stroke-opacity" || k == "opacity") {
        // An unreadable value counts as 1. "opacity" goes to the node, because it fades the
        // element and its contents together once; put in the style, each child would inherit it
        // and fade again.
        double x = std::clamp(fraction(v).value_or(1), 0.0, 1.0);
        (k == "opacity" ? n.opacity : k == "fill-opacity" ? s.fillOpacity : s.strokeOpacity) = x;
      } else if (k == "stroke-width") {
        if (auto x = length(v, pr_, "a stroke width")) s.strokeWidth = std::max(0.0, *x);
      } else if (k == "stroke-miterlimit") {
        // A limit below 1 is invalid and leaves the inherited one.
        if (auto x = fraction(v); x && *x >= 1) s.miterLimit = *x;
      } else if (k == "stroke-linecap") {
        s.cap = v == "round"    ? CAIRO_LINE_CAP_ROUND
                : v == "square" ? CAIRO_LINE_CAP_SQUARE
                                : CAIRO_LINE_CAP_BUTT;
      } else if (k == "stroke-linejoin") {
        s.join = v == "round"   ? CAIRO_LINE_JOIN_ROUND
                 : v == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                : CAIRO_LINE_JOIN_MITER;
      } else if (k == "fill-rule") {
        s.fillRule = v == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
      } else if (k == "stroke-dasharray") {
        s.dashes.clear();
        if (v != "none") {
          s.dashes = numbers(v);
          bool bad = std::any_of(s.dashes.begin(), s.dashes.end(), [](double x) { return x < 0; });
          double sum = 0;
          for (double x : s.dashes) sum += x;
          // A negative dash, or all of them zero, would put the cairo context into an error state,
          // so the line becomes solid.
          if (bad || sum <= 0) s.dashes.clear();
          if (s.dashes.size() % 2)
            s.dashes.insert(s.dashes.end(), s.dashes.begin(), s.dashes.end());
        }
      } else if (k == "stroke-dashoffset") {
        if (auto x = length(v, pr_, "a dash offset")) s.dashOffset = *x;
      } else if (k == "font-family") {
        // Just the first family of the list is used, without its quotes.
        std::string first = trimmed(v.substr(0, v.find(',')));
        if (first.size() >= 2 && (first[0] == '\'' || first[0] == '"'))
          first = first.substr(1, first.size() - 2);
        if (!first.empty()) s.fontFamily = first;
      } else if (k == "font-size") {
        if (auto x = length(v, pr_, "a font size")) s.fontSize = std::max(0.0, *x);
      } else if (k == "font-weight") {
        double w = 0;
        // Numeric weights count as bold from 600 up. A word such as "normal" fails the conversion
        // and is not bold.
        s.bold = v == "bold" || v == "bolder" ||
                 (std::from_chars(v.data(), v.data() + v.size(), w).ec == std::errc() && w >= 600);
      } else if (k == "font-style") {
        s.italic = v == "italic" || v == "oblique";
      } else if (k == "text-anchor") {
        s.anchor = v == "middle" ? 1 : v == "end" ? 2 : 0;
      } else if (k == "visibility") {
        s.visible = v == "visible";
      } else if (k == "display") {
        // A signal to children(), which drops the element and all it holds. It is kept out of
        // Style, unlike visibility, which a child can turn back on.
        if (v == "none") hidden_ = true;
      } else if (k == "transform") {
        if (!transformList(v, n.transform)) n.transform = Matrix{};
      } else if (k == "filter" || k == "mask" || k == "clip-path" || k == "marker-start" ||
                 k == "marker-mid" || k == "marker-end" || k == "marker" || k == "mix-blend-mode" ||
                 k == "paint-order" || k == "letter-spacing" || k == "word-spacing" ||
                 k == "text-decoration" || k == "dominant-baseline" || k == "alignment-baseline" ||
                 k == "baseline-shift" || k == "writing-mode" || k == "textLength" || k == "dx" ||
                 k == "dy" || k == "rotate" || k == "vector-effect" || k == "font") {
        // Values that leave the property off are harmless. A property named in none of these
        // branches is passed over without a note.
        if (v != "none" && v != "normal" && v != "auto") pr_.note("the property " + k);
      }
    }
  }

  void paint(const std::string& v, Paint& p, const Style& s) {
    if (v == "none") {
      p = Paint{};
    } else if (v == "currentColor") {
      p = Paint{Paint::Colour, s.current, -1};
    } else if (v.rfind("url(", 0) == 0) {
      size_t close = v.find(')');
      // For "url(#sky) red" ref is "#sky", the id looked up is "sky", and "red" is the fallback
      // used when there is no such gradient.
      std::string ref = close == std::string::npos ? "" : trimmed(v.substr(4, close - 4));
      if (ref.size() > 1 && ref[0] == '#') {
        if (auto it = ids_.find(ref.substr(1)); it != ids_.end()) {
          p = Paint{Paint::Gradient, {}, it->second};
          return;
        }
      }
      // Not a gradient of this file: its fallback colour, or nothing.
      std::string fallback = close == std::string::npos ? "" : trimmed(v.substr(close + 1));
      if (!fallback.empty() && fallback != "none") {
        paint(fallback, p, s);
      } else {
        if (!ref.empty()) pr_.note("a paint server '" + ref + "' that is not a gradient here");
        p = Paint{};
      }
    } else if (auto c = colour(v, pr_)) {
      p = Paint{Paint::Colour, *c, -1};
    }
    // (An unreadable colour leaves what was inherited, as the library does.)
  }

  void children(const Element& e, Node& parent) {
    for (auto& c : e.children) {
      // Nothing in here is drawn where it stands; the gradients were collected in the first pass.
      // Anything else defined is noted, since a reference to it could not be followed.
      if (c.name == "defs" || c.name == "linearGradient" || c.name == "radialGradient") {
        for (auto& dc : c.children)
          if (c.name == "defs" && dc.name != "linearGradient" && dc.name != "radialGradient" &&
              dc.name != "title" && dc.name != "desc")
            pr_.note("<" + dc.name + "> among the definitions");
        continue;
      }
      if (c.name == "title" || c.name == "desc" || c.name == "metadata") continue;
      Node n;
      hidden_ = false;
      properties(c, n, parent.style);
      // Copied now, because the recursion into children() below uses hidden_ for the elements
      // inside.
      bool drawn = !hidden_;
      if (c.name == "g" || c.name == "a") {
        n.kind = Node::Group;
        children(c, n);
      } else if (c.name == "svg") {
        n.kind = Node::Viewport;
        viewport(c, n, false);
        children(c, n);
      } else if (c.name == "text") {
        n.kind = Node::Words;
        words(c, n);
      } else if (!shape(c, n)) {
        // shape() knows no such element, so the picture as a whole cannot be drawn here.
        pr_.note("<" + c.name + ">");
        continue;
      }
      // A hidden element has been built in full by now, so what it holds can still be noted; just
      // its Node is thrown away. The move comes last, when nothing refers to n any more.
      if (drawn) parent.children.push_back(std::move(n));
    }
  }

  void words(const Element& e, Node& n) {
    if (!e.children.empty()) pr_.note("<" + e.children.front().name + "> inside words");
    auto one = [&](const char* name, double& out) {
      if (auto* v = e.attr(name)) {
        std::vector<double> xs = numbers(*v);
        if (xs.size() > 1) pr_.note("words placed letter by letter");
        if (!xs.empty()) out = xs[0];
        length(*v, pr_, "a text position");  // (says so if in other units)
      }
    };
    one("x", n.x);
    one("y", n.y);
    // Spaces as XML keeps them by default: line breaks and tabs are spaces, runs of them one
    // space, none at either end.
    std::string out;
    // A space that is owed but not written: it goes out when the next letter comes, so spaces at
    // the end vanish, and out being empty drops those at the start. "  a \n b " becomes "a b".
    bool space = false;
    for (char c : e.text) {
      if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
        space = !out.empty();
        continue;
      }
      if (space) out += ' ';
      space = false;
      out += c;
    }
    n.words = std::move(out);
  }

  // False means the name is not a shape. A shape with nothing to draw returns true with an empty
  // path, which the Painter skips.
  bool shape(const Element& e, Node& n) {
    n.kind = Node::Shape;
    auto num = [&](const char* name, double fallback = 0) {
      if (auto* v = e.attr(name)) return length(*v, pr_, "a shape's size").value_or(fallback);
      return fallback;
    };
    PathBuilder pb(n.path);
    if (e.name == "rect") {
      double x = num("x"), y = num("y"), w = num("width"), h = num("height");
      if (w <= 0 || h <= 0) return true;  // nothing to draw
      // The -1 marks a radius that was not given, which then takes the value of the other. With
      // both missing, the max() below makes them 0 and the corners square.
      double rx = num("rx", -1), ry = num("ry", -1);
      if (rx < 0) rx = ry;
      if (ry < 0) ry = rx;
      // No radius passes half its side: 8 on a width of 10 becomes 5, and the two corners meet in
      // the middle.
      rx = std::min(std::max(rx, 0.0), w / 2);
      ry = std::min(std::max(ry, 0.0), h / 2);
      if (rx == 0 || ry == 0) {
        pb.move(x, y);
        pb.line(x + w, y);
        pb.line(x + w, y + h);
        pb.line(x, y + h);
        pb.close();
      } else {
        // Starts just past the top left corner and runs clockwise on the screen; each corner is
        // the short arc with sweep set.
        pb.move(x + rx, y);
        pb.line(x + w - rx, y);
        pb.arc(rx, ry, 0, false, true, x + w, y + ry);
        pb.line(x + w, y + h - ry);
        pb.arc(rx, ry, 0, false, true, x + w - rx, y + h);
        pb.line(x + rx, y + h);
        pb.arc(rx, ry, 0, false, true, x, y + h - ry);
        pb.line(x, y + ry);
        pb.arc(rx, ry, 0, false, true, x + rx, y);
        pb.close();
      }
    } else if (e.name == "circle" || e.name == "ellipse") {
      double cx = num("cx"), cy = num("cy");
      double rx = e.name == "circle" ? num("r") : num("rx");
      double ry = e.name == "circle" ? rx : num("ry");
      if (rx <= 0 || ry <= 0) return true;
      // Angle 0 of the ellipse, where ellipse() expects the current point to be.
      pb.move(cx + rx, cy);
      pb.ellipse(cx, cy, rx, ry, 0, 0, 2 * kPi);
      pb.close();
    } else if (e.name == "line") {
      pb.move(num("x1"), num("y1"));
      pb.line(num("x2"), num("y2"));
    } else if (e.name == "polyline" || e.name == "polygon") {
      std::vector<double> pts =
          e.attr("points") ? numbers(*e.attr("points")) : std::vector<double>{};
      // An odd number left at the end has no partner and is dropped.
      for (size_t i = 0; i + 1 < pts.size(); i += 2)
        i == 0 ? pb.move(pts[i], pts[i + 1]) : pb.line(pts[i], pts[i + 1]);
      if (e.name == "polygon" && pts.size() >= 2) pb.close();
    } else if (e.name == "path") {
      if (auto* d = e.attr("d")) pathData(*d, n.path);
    } else {
      return false;
    }
    return true;
  }

  Drawing& d_;
  Problems& pr_;
  // Gradient id to its index in Drawing::gradients.
  std::map<std::string, int> ids_;
  // Set by properties() for the element just read; children() clears it before each one.
  bool hidden_ = false;
};

// --- drawing on cairo ----------------------------------------------------------------------

// Where a viewBox lands in a w x h box.
Matrix fitted(const Node& n, double w, double h) {
  Matrix m;
  if (!n.hasViewBox) return m;
  // Callers have made sure that vbw and vbh are above zero.
  double sx = w / n.vbw, sy = h / n.vbh;
  if (n.fit.none) {
    m = {sx, 0, 0, sy, -n.vbx * sx, -n.vby * sy};
    return m;
  }
  // A 20 x 10 viewBox in a 100 x 100 box has scales 5 and 10. Fitting inside takes 5, leaving 50
  // spare in height, so Mid moves it down by 25. Slicing takes 10, the width becomes 200, and the
  // room of -100 moves it left by 50.
  double s = n.fit.slice ? std::max(sx, sy) : std::min(sx, sy);
  auto offset = [](Aspect a, double room) {
    return a == Aspect::Min ? 0 : a == Aspect::Max ? room : room / 2;
  };
  double tx = offset(n.fit.x, w - n.vbw * s), ty = offset(n.fit.y, h - n.vbh * s);
  return {s, 0, 0, s, tx - n.vbx * s, ty - n.vby * s};
}

// Moves cr's user space by m, unless that would squash it flat or off every scale cairo can
// work in (which would leave cr unable to draw anything more): false then, cr unchanged.
bool apply(cairo_t* cr, const Matrix& m) {
  if (m.identity()) return true;
  cairo_matrix_t c;
  cairo_get_matrix(cr, &c);
  // The product is tested, not m alone, since scales that are harmless singly add up: scale(0.01)
  // nested four deep gives a determinant of 1e-16.
  Matrix now{c.xx, c.yx, c.xy, c.yy, c.x0, c.y0};
  Matrix next = now * m;
  for (double v : {next.a, next.b, next.c, next.d, next.e, next.f})
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return false;
  if (!next.invertible()) return false;
  cairo_matrix_t cm = m.cairo();
  cairo_transform(cr, &cm);
  return true;
}

// Walks the Nodes depth first on a context it borrows. The Drawing is needed beside the node
// because paints refer to its gradients by index, and both must outlive the Painter.
class Painter {
 public:
  Painter(const Drawing& d, cairo_t* cr) : d_(d), cr_(cr) {}

  void node(const Node& n) {
    if (n.opacity <= 0) return;
    // Everything a node does to the transform, the clip and the source is undone by the matching
    // restore, so each way out of this method must pass one.
    cairo_save(cr_);
    if (!apply(cr_, n.transform)) {  // squashed flat: nothing of it shows
      cairo_restore(cr_);
      return;
    }
    // A see-through element is drawn whole and then faded; one that paints once fades its
    // paint instead, which gives the same pixels.
    // (Groups nested deeper than any drawing needs each cost a surface: beyond that, what is
    // inside them is drawn as it is.)
    bool group = n.opacity < 1 && !paintsOnce(n) && groups_ < kDeepestGroup;
    // Adds 1 when group is true; the decrement below runs under the same condition, so the count
    // comes back to what it was.
    groups_ += group;
    // Inside a group the paint keeps its full strength, because the opacity is applied once when
    // the group is painted back. Using it in both places would fade twice.
    double fade = group ? 1 : n.opacity;
    if (group) cairo_push_group(cr_);
    switch (n.kind) {
      case Node::Group:
        for (auto& c : n.children) node(c);
        break;
      case Node::Viewport:
        viewport(n);
        break;
      case Node::Shape:
        shape(n, fade);
        break;
      case Node::Words:
        words(n, fade);
        break;
    }
    if (group) {
      cairo_pop_group_to_source(cr_);
      cairo_paint_with_alpha(cr_, n.opacity);
      --groups_;
    }
    cairo_restore(cr_);
  }

 private:
  // With both fill and stroke, the inner half of the stroke lies over the fill, and fading each by
  // itself would let the fill show through it. Shapes and words with a gradient go through a group
  // as well, and so do groups and viewports.
  static bool paintsOnce(const Node& n) {
    if (n.kind == Node::Shape)
      return (n.style.fill.kind == Paint::None || n.style.stroke.kind == Paint::None) &&
             n.style.fill.kind != Paint::Gradient && n.style.stroke.kind != Paint::Gradient;
    if (n.kind == Node::Words)
      return n.style.stroke.kind == Paint::None && n.style.fill.kind == Paint::Colour;
    return false;
  }

  void viewport(const Node& n) {
    // An empty box shows nothing, and the viewBox test keeps fitted() from dividing by zero.
    if (n.w <= 0 || n.h <= 0 || (n.hasViewBox && (n.vbw <= 0 || n.vbh <= 0))) return;
    cairo_translate(cr_, n.x, n.y);
    // The clip is set before the viewBox transform, because w and h are in the units outside it.
    // The restore in node() lifts it again.
    if (n.clip) {
      cairo_rectangle(cr_, 0, 0, n.w, n.h);
      cairo_clip(cr_);
    }
    if (!apply(cr_, fitted(n, n.w, n.h))) return;
    for (auto& c : n.children) node(c);
  }

  void trace(const std::vector<Segment>& path) {
    cairo_new_path(cr_);
    for (auto& s : path) {
      switch (s.op) {
        case Segment::Move:
          cairo_move_to(cr_, s.p[0], s.p[1]);
          break;
        case Segment::Line:
          cairo_line_to(cr_, s.p[0], s.p[1]);
          break;
        case Segment::Curve:
          cairo_curve_to(cr_, s.p[0], s.p[1], s.p[2], s.p[3], s.p[4], s.p[5]);
          break;
        case Segment::Close:
          cairo_close_path(cr_);
          break;
      }
    }
  }

  // Sets the paint as the source; false when nothing is to be painted with it.
  bool source(const Paint& p, double alpha, double bx, double by, double bw, double bh) {
    if (p.kind == Paint::None || alpha <= 0) return false;
    if (p.kind == Paint::Colour) {
      cairo_set_source_rgba(cr_, p.rgb.r, p.rgb.g, p.rgb.b, alpha * p.rgb.a);
      return true;
    }
    const Gradient& g = d_.gradients[size_t(p.gradient)];
    // Without stops there is nothing to paint; with one there is nothing to blend, so it is a
    // plain colour.
    if (g.stops.empty()) return false;
    if (g.stops.size() == 1) {
      auto& st = g.stops[0];
      cairo_set_source_rgba(cr_, st.rgb.r, st.rgb.g, st.rgb.b, st.rgb.a * st.alpha * alpha);
      return true;
    }
    Matrix space = g.transform;
    if (!g.userSpace) {
      if (bw <= 0 || bh <= 0) return false;  // a box of no size has no fractions
      // Takes the unit square to the shape's box, after the gradient's own transform. For a box at
      // (10,20) of 100 x 40, the point (0.5,0.5) lands on (60,40).
      space = Matrix{bw, 0, 0, bh, bx, by} * g.transform;
    }
    if (!space.invertible()) return false;
    // The radial blend runs from the focus, as a circle of radius 0, out to the full circle.
    cairo_pattern_t* pat = g.radial ? cairo_pattern_create_radial(g.fx, g.fy, 0, g.cx, g.cy, g.r)
                                    : cairo_pattern_create_linear(g.x1, g.y1, g.x2, g.y2);
    for (auto& st : g.stops)
      cairo_pattern_add_color_stop_rgba(pat, st.offset, st.rgb.r, st.rgb.g, st.rgb.b,
                                        st.rgb.a * st.alpha * alpha);
    cairo_pattern_set_extend(pat, g.spread);
    // cairo wants the way from user space to the pattern, while space leads from the pattern to
    // user space, hence the inverse.
    cairo_matrix_t m = space.cairo();
    cairo_matrix_invert(&m);  // (checked above)
    cairo_pattern_set_matrix(pat, &m);
    cairo_set_source(cr_, pat);
    // The context holds its own reference to the pattern by now, so this lets go of ours alone.
    cairo_pattern_destroy(pat);
    return true;
  }

  // Dashes of less than a pixel all told would be millions along a long line: too fine to
  // see, the line is drawn whole.
  void dash(const Style& s) {
    double sum = 0;
    for (double d : s.dashes) sum += d;
    double dx = sum, dy = 0;
    // Measured in device pixels: dashes adding up to 0.2 at a scale of 2 come to 0.4, below the
    // limit. A count of 0 turns dashing off, and that also clears what an earlier line had set.
    cairo_user_to_device_distance(cr_, &dx, &dy);
    bool fine = std::hypot(dx, dy) < 0.5;
    cairo_set_dash(cr_, s.dashes.data(), fine ? 0 : int(s.dashes.size()), s.dashOffset);
  }

  void shape(const Node& n, double fade) {
    const Style& s = n.style;
    if (!s.visible || n.path.empty()) return;
    trace(n.path);
    double bx = 0, by = 0, bw = 0, bh = 0;
    // Worked out for gradients alone, as nothing else uses the box. It covers the path without the
    // width of its stroke.
    if (s.fill.kind == Paint::Gradient || s.stroke.kind == Paint::Gradient) {
      double x0, y0, x1, y1;
      cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
      bx = x0;
      by = y0;
      bw = x1 - x0;
      bh = y1 - y0;
    }
    paint(s, s.fillRule, fade, bx, by, bw, bh);
  }

  // A line wider than any screen already covers all of it: wider still would only run the
  // stroker out of memory (and cairo with it for the rest of the picture).
  double lineWidth(double w) {
    constexpr double kWidestPx = 1e5;
    // Both axes are measured since they may be scaled differently, and the larger counts. A width
    // of 50 at a scale of 10000 is 500000 pixels, so it is cut to a fifth, 10, which gives 100000.
    double ax = w, ay = 0, bx = 0, by = w;
    cairo_user_to_device_distance(cr_, &ax, &ay);
    cairo_user_to_device_distance(cr_, &bx, &by);
    double px = std::max(std::hypot(ax, ay), std::hypot(bx, by));
    return px > kWidestPx ? w * (kWidestPx / px) : w;
  }

  // Fills the path traced, then strokes it, as the style says (the box is the shape's, for
  // gradients in its fractions); the path is gone afterwards.
  void paint(const Style& s, cairo_fill_rule_t rule, double fade, double bx, double by, double bw,
             double bh) {
    bool stroke = s.strokeWidth > 0 && s.stroke.kind != Paint::None;
    // The stroke goes on after the fill, so it lies on top. Both calls are the preserving kind,
    // because a plain fill would clear the path that the stroke still needs.
    if (source(s.fill, s.fillOpacity * fade, bx, by, bw, bh)) {
      cairo_set_fill_rule(cr_, rule);
      cairo_fill_preserve(cr_);
    }
    if (stroke && source(s.stroke, s.strokeOpacity * fade, bx, by, bw, bh)) {
      cairo_set_line_width(cr_, lineWidth(s.strokeWidth));
      cairo_set_line_cap(cr_, s.cap);
      cairo_set_line_join(cr_, s.join);
      cairo_set_miter_limit(cr_, s.miterLimit);
      dash(s);
      cairo_stroke_preserve(cr_);
    }
    cairo_new_path(cr_);
  }

  // Words are filled as the outlines of their letters, taken at one large size with no
  // transform and then scaled into place. The font engine then keeps one font per typeface,
  // whatever sizes and scales the pictures show words at: set at each size, as glyph images,
  // every size of every picture kept a font of its own with its glyphs, some 5 MiB more over
  // the twenty levels.
  // One per thread, kept: a context costs little, and its font stays looked up. It draws on
  // a recording surface, which has no edges: on an image surface cairo leaves out the letters
  // that fall beyond its edges, and at the outline size most of them would.
  static cairo_t* outlineContext() {
    struct Scratch {
      cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
      cairo_t* cr = cairo_create(surface);
      ~Scratch() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
      }
    };
    thread_local Scratch scratch;
    // Scratch owns this context, so callers must not destroy it. Its font and size carry over from
    // one call to the next, which is why words() sets them each time.
    return scratch.cr;
  }

  static constexpr double kOutlineSize = 1024;

  void words(const Node& n, double fade) {
    const Style& s = n.style;
    if (!s.visible || n.words.empty() || s.fontSize <= 0) return;
    // Letters too small to see, or larger than any screen, are not set.
    double ax = s.fontSize, ay = 0, bx0 = 0, by0 = s.fontSize;
    cairo_user_to_device_distance(cr_, &ax, &ay);
    cairo_user_to_device_distance(cr_, &bx0, &by0);
    double px = std::max(std::hypot(ax, ay), std::hypot(bx0, by0));
    // Put as a negated range so that a NaN, which fails both comparisons, is turned away too.
    if (!(px >= 0.05 && px <= 4096)) return;
    std::string family = s.fontFamily == "sans-serif" || s.fontFamily == "sans" ? "DejaVu Sans"
                         : s.fontFamily == "serif"                              ? "DejaVu Serif"
                         : s.fontFamily == "monospace"                          ? "DejaVu Sans Mono"
                                                                                : s.fontFamily;
    // The outlines, at the one size, from the origin, on a context of their own (this
    // one's clip and transform are for the picture).
    cairo_t* at = outlineContext();
    cairo_select_font_face(at, family.c_str(),
                           s.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(at, kOutlineSize);
    setWordsLook(at);
    cairo_text_extents_t te;
    cairo_text_extents(at, n.words.c_str(), &te);
    cairo_new_path(at);
    // cairo_text_path() starts at the current point, so the outline has its baseline origin at
    // 0,0.
    cairo_move_to(at, 0, 0);
    cairo_text_path(at, n.words.c_str());
    cairo_path_t* outline = cairo_copy_path(at);
    cairo_new_path(at);
    // Scaled into place: the baseline at y, the anchor at x.
    double k = s.fontSize / kOutlineSize;
    // The advance is in outline units, so k brings it to the picture's. At font size 16, k is
    // 1/64: words 2048 wide come to 32, and a middle anchor starts them 16 to the left.
    double x = n.x - k * (s.anchor == 1 ? te.x_advance / 2 : s.anchor == 2 ? te.x_advance : 0);
    // The scale covers just the adding of the path. Were it still on in paint(), stroke widths,
    // dashes and gradient boxes would shrink by k as well.
    cairo_save(cr_);
    cairo_translate(cr_, x, n.y);
    cairo_scale(cr_, k, k);
    cairo_append_path(cr_, outline);
    cairo_restore(cr_);  // (the path stays, in device space)
    cairo_path_destroy(outline);
    // The box gradients are laid over, brought from outline units to the picture's and measured
    // from the anchored start.
    double bx = x + k * te.x_bearing, by = n.y + k * te.y_bearing;
    paint(s, CAIRO_FILL_RULE_WINDING, fade, bx, by, k * te.width, k * te.height);
  }

  static constexpr int kDeepestGroup = 8;
  const Drawing& d_;
  cairo_t* cr_;
  // Groups this Painter has open now; one that draw() opens for the root is not counted.
  int groups_ = 0;
};

// Where text stops being UTF-8, or npos. (An XML file is Unicode, and cairo refuses to set
// words that are not: the whole picture would be lost.)
size_t notUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte tell the length: 110 means 2, 1110 means 3, 11110 means 4. A
    // trailing byte in first place gives 0 and is refused.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return i;
    uint32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) return i;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // The least value that needs each length, indexed by n. It refuses characters written longer
    // than necessary: C0 AF decodes to 0x2F, which fits in one byte.
    static constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += n;
  }
  return std::string_view::npos;
}

}  // namespace

// Fills one of three: drawing, error when the text is no readable SVG, or unsupported when it is
// one that this code does not draw.
Parsed parse(std::string_view text) {
  Parsed out;
  if (size_t at = notUtf8(text); at != std::string_view::npos) {
    out.error = "not UTF-8 text (at byte " + std::to_string(at) + ")";
    return out;
  }
  XmlReader reader(text);
  std::optional<Element> root = reader.read();
  if (!root) {
    out.error = reader.error();
    return out;
  }
  if (root->name != "svg") {
    out.error = "the root element is <" + root->name + ">, not <svg>";
    return out;
  }
  auto d = std::make_shared<Drawing>();
  Problems pr;
  Builder b(*d, pr);
  b.gradients(*root);
  b.root(*root);
  // One note is enough to give up the drawing, so a picture is not shown with parts missing.
  if (!pr.unsupported.empty()) {
    out.unsupported = pr.unsupported;
    return out;
  }
  out.drawing = std::move(d);
  return out;
}

Parsed parseFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Parsed{nullptr, "cannot be read", ""};
  std::string text;
  char buf[1 << 16];
  // The last read usually comes up short and sets the fail bit, but gcount() then still holds the
  // tail of the file. The read after it brings nothing and ends the loop.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    text.append(buf, size_t(in.gcount()));
    // Checked as the text grows, so an oversized file is given up soon after the limit instead of
    // being read whole.
    if (text.size() > kMaxFileBytes) return Parsed{nullptr, "larger than a picture can be", ""};
  }
  // Tells a read error from the plain end of the file, which would otherwise look alike.
  if (in.bad()) return Parsed{nullptr, "cannot be read", ""};
  return parse(text);
}

void setWordsLook(cairo_t* cr) {
  cairo_font_options_t* fo = cairo_font_options_create();
  // With metrics hinting on, advances would be rounded to whole device units, and words would not
  // scale evenly.
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, fo);
  // The context has taken a copy of the options, so they can be freed at once.
  cairo_font_options_destroy(fo);
}

Size sizeOf(const Drawing& d) {
  // Width and height are 0 where the file gives none, and the first field tells whether there is a
  // viewBox.
  return {d.root.hasViewBox, d.width, d.height};
}

void draw(const Drawing& d, cairo_t* cr, double w, double h) {
  const Node& root = d.root;
  if (w <= 0 || h <= 0 || root.opacity <= 0) return;
  // fitted() would divide by these sizes.
  if (root.hasViewBox && (root.vbw <= 0 || root.vbh <= 0)) return;
  // A viewBox is fitted by its aspect rules. With just a width and a height each axis is stretched
  // on its own: 50 x 20 in a 100 x 100 box scales by 2 and by 5. With neither, one unit stays one
  // unit.
  Matrix fit = root.hasViewBox               ? fitted(root, w, h)
               : d.width > 0 && d.height > 0 ? Matrix{w / d.width, 0, 0, h / d.height, 0, 0}
                                             : Matrix{};
  cairo_save(cr);
  // The box, then the root's own transform and opacity, as any element's.
  if (apply(cr, fit) && apply(cr, root.transform)) {
    // Here the whole picture is always grouped when see-through, as the root is not handed to
    // Painter::node().
    bool group = root.opacity < 1;
    if (group) cairo_push_group(cr);
    Painter p(d, cr);
    for (auto& c : root.children) p.node(c);
    if (group) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, root.opacity);
    }
  }
  // Reached whether or not the transforms could be applied, so the caller gets cr back with its
  // own transform and clip.
  cairo_restore(cr);
}

}  // namespace tr::svg
