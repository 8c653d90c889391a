/*
 * Converts HTML into a label's markup and a list of link addresses in one forward pass, without
 * building a tree. PageReader moves a single position through the page, taking a tag or a run of
 * text at a time. Text is decoded, split into words and escaped, while tags write styles or leave
 * a line break pending. Pending gaps are held as state and written only when the next word or
 * style begins.
 */
#include "platform/desktop/web_page.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "base/lists.h"
#include "base/strings.h"
#include "engine/text/rich_text.h"

namespace Velkor::Platform {

namespace {

constexpr auto Nowhere = std::string_view::npos;
constexpr std::size_t LongestTextBytes = 40'000;
constexpr std::size_t LongestEntity = 8;
constexpr std::uint32_t LastCodePoint = 0x10FFFF;

struct Style {
    std::string_view Opening;
    std::string_view Closing;
};

const std::map<std::string_view, Style> Styles{{"h1", {"<size=56><b>", "</b></size>"}},
                                               {"h2", {"<size=36><b>", "</b></size>"}},
                                               {"h3", {"<b>", "</b>"}},
                                               {"b", {"<b>", "</b>"}},
                                               {"strong", {"<b>", "</b>"}},
                                               {"i", {"<i>", "</i>"}},
                                               {"em", {"<i>", "</i>"}}};
// The closing half also ends the link tag, whose opening Open writes itself because it carries the
// link's number.
constexpr Style LinkStyle{"<color=#1A5BC0><u>", "</u></color></link>"};

// These names ask for two line breaks, which leaves a blank line, and those in Lines for one, at
// opening and closing tags alike.
const std::vector<std::string_view> Paragraphs{"p", "h1", "h2", "h3", "h4", "ul", "ol", "table", "blockquote", "pre"};
const std::vector<std::string_view> Lines{"br", "li", "div", "tr", "hr", "section", "nav", "header", "footer"};
const std::vector<std::string_view> Unseen{"title", "script", "style", "svg", "template"};

const std::map<std::string_view, std::string_view> Entities{{"amp", "&"},   {"lt", "<"},    {"gt", ">"},
                                                            {"quot", "\""}, {"apos", "'"},  {"nbsp", "\u00A0"},
                                                            {"copy", "©"},  {"ndash", "–"}, {"mdash", "—"}};

/// Empty for a name that is not known.
std::string EntityText(std::string_view name) {
    if (!name.starts_with('#')) return Entities.contains(name) ? std::string(Entities.at(name)) : "";
    const bool isHex = name.starts_with("#x");
    std::uint32_t code = 0;
    // When there are no digits or the number overflows, code stays 0 and the result is empty.
    std::from_chars(name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);
    return code == 0 || code > LastCodePoint ? "" : Strings::ToUtf8(static_cast<char32_t>(code));
}

std::string Decode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The semicolon must come within nine bytes of the ampersand; otherwise the ampersand is
        // copied as it stands. For "&amp;" the length is 3, and the position ends up just past the
        // semicolon. Decoded text is not scanned again, so "&amp;lt;" gives "&lt;".
        const std::size_t length = text[at] == '&' ? text.substr(at + 1, LongestEntity + 1).find(';') : Nowhere;
        const std::string entity = length == Nowhere ? "" : EntityText(text.substr(at + 1, length));
        decoded += entity.empty() ? text.substr(at, 1) : entity;
        if (!entity.empty()) at += length + 1;
    }
    return decoded;
}

std::string HrefOf(std::string_view tag) {
    constexpr std::string_view Attribute = "href=";
    // Only the search uses the lowered copy; the value is cut from the original, since case can
    // matter in an address.
    const std::size_t at = Strings::ToLowerAscii(tag).find(Attribute);
    if (at == Nowhere) return "";
    std::string_view value = tag.substr(at + Attribute.size());
    const char end = value.starts_with('"') || value.starts_with('\'') ? value.front() : ' ';
    if (end != ' ') value.remove_prefix(1);
    return Decode(value.substr(0, value.find(end)));
}

std::string Resolve(const std::string& href, const std::string& base) {
    // A colon ahead of any slash, question mark or hash means that the address has a scheme of its
    // own.
    if (href.find(':') < href.find_first_of("/?#")) return href;
    if (href.starts_with("//")) return base.substr(0, base.find("//")) + href;
    const std::string page = base.substr(0, base.find_first_of("?#"));
    if (href.empty() || href.starts_with('#') || href.starts_with('?')) return page + href;
    // The search starts after the scheme's two slashes, so it finds where the path begins, or
    // nothing when the address is a bare host.
    const std::size_t path = page.find('/', page.find("//") + 2);
    if (href.starts_with('/')) return page.substr(0, path) + href;
    // Replaces what follows the last slash: "old.html" on "/news/today.html" gives
    // "/news/old.html".
    return (path == Nowhere ? page : page.substr(0, page.rfind('/'))) + "/" + href;
}

class PageReader {
public:
    PageReader(std::string_view html, std::string url)
        : html_(html), lower_(Strings::ToLowerAscii(html)), url_(std::move(url)) {}

    WebPage Read() {
        while (at_ < html_.size() && page_.Markup.size() < LongestTextBytes) {
            // The limit is tested between steps and each run is cut to it as well, so the markup
            // may end somewhat above it.
            html_[at_] == '<' ? ReadTag() : AddText(Decode(TakeUntil("<").substr(0, LongestTextBytes)));
        }
        return page_;
    }

private:
    // Stops in front of the end text, or at the end of the page when it is missing. The search
    // runs on the lowered copy, so the end text must be in lower case.
    std::string_view TakeUntil(std::string_view end) {
        const std::size_t from = at_;
        at_ = std::min(lower_.find(end, at_), html_.size());
        return html_.substr(from, at_ - from);
    }

    void ReadTag() {
        // This stops on "-->", so the next call takes just "--", which the test for '<' then
        // discards.
        if (html_.substr(at_).starts_with("<!--")) TakeUntil("-->");
        std::string_view tag = TakeUntil(">");
        ++at_;
        if (!tag.starts_with('<')) return;
        const bool closes = tag.starts_with("</");
        tag.remove_prefix(closes ? 2 : 1);
        const std::string name = Strings::ToLowerAscii(tag.substr(0, tag.find_first_of(" \t\r\n/")));

        if (Lists::Contains(Paragraphs, name)) breaks_ = 2;
        // A line tag does not reduce the two breaks that a paragraph has asked for.
        if (Lists::Contains(Lines, name)) breaks_ = std::max(breaks_, 1);
        closes ? Close(name) : Open(name, tag);
    }

    void Open(const std::string& name, std::string_view tag) {
        // The closing tag is left for the next step, where it writes no style because its name was
        // never added to open_.
        if (Lists::Contains(Unseen, name)) TakeUntil("</" + name);
        if (name == "li") AddText("• ");
        if (name != "a" && !Styles.contains(name)) return;
        // Written before the style opens, so that the gap in front of a link is not underlined.
        AddSpacing();
        if (name == "a") {
            page_.Markup += "<link=" + std::to_string(page_.Links.size()) + ">";
            page_.Links.push_back(Resolve(HrefOf(tag), url_));
        }
        page_.Markup += StyleOf(name).Opening;
        open_.push_back(name);
    }

    void Close(const std::string& name) {
        // A closing tag with no matching open one writes nothing.
        if (Lists::Remove(open_, name)) page_.Markup += StyleOf(name).Closing;
    }

    static const Style& StyleOf(const std::string& name) { return name == "a" ? LinkStyle : Styles.at(name); }

    void AddText(const std::string& text) {
        constexpr const char* Space = " \t\r\n";
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t end = std::min(text.find_first_of(Space, from), text.size());
            if (end > from) {
                AddSpacing();
                page_.Markup += RichText::Escape(text.substr(from, end - from));
                followsWord_ = true;
            }
            // Outlives the call, so a space at the end of one run still separates it from the
            // next, even across a tag.
            owesSpace_ = end < text.size();
            from = end + 1;
        }
    }

    /// Gaps are written only between words, so that they neither add up nor begin the page.
    void AddSpacing() {
        // A break wins over a space: "</p> <p>" between two words gives two newlines and nothing
        // else.
        if (followsWord_ && (breaks_ > 0 || owesSpace_)) {
            page_.Markup += breaks_ > 0 ? std::string(static_cast<std::size_t>(breaks_), '\n') : " ";
            followsWord_ = false;
        }
        breaks_ = 0;
        owesSpace_ = false;
    }

    std::string_view html_;
    // Has the same length as html_, so that at_ is valid in both.
    std::string lower_;
    std::string url_;
    std::size_t at_ = 0;
    WebPage page_;
    std::vector<std::string> open_;
    int breaks_ = 0;
    bool owesSpace_ = false;
    bool followsWord_ = false;
};

}  // namespace

WebPage WebPage::FromHtml(std::string_view html, const std::string& url) {
    return PageReader(html, url).Read();
}

}  // namespace Velkor::Platform
