#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zb::web {

// Points the resource lookup at the files packed with the page.
void useBundledResources();

// The page's languages, most wanted first (navigator.languages: "de-DE", "en").
std::vector<std::string> browserLanguages();

// Offers `bytes` to the user as a file named `name` (a CSV, UTF-8): the browser's download.
// False when the page could not start it.
bool download(const std::string& name, const std::string& bytes);

// Hands the loop to the browser: `frame` runs once per animation frame with the real seconds
// since the page opened, then the store is flushed. The page is told when the first frame
// is drawn, so it can take its loading bar away. `frame` returns false to stop.
void runFrames(std::function<bool(double)> frame);

}  // namespace zb::web
