#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velkor::Platform {

/// The text and the links of an HTML page, for a label.
struct WebPage {
    /// Links are resolved against the page's address. Nothing in the page becomes markup of its own.
    static WebPage FromHtml(std::string_view html, const std::string& url);

    /// The id of each link in it is an index into Links.
    std::string Markup;
    std::vector<std::string> Links;
};

}  // namespace Velkor::Platform
