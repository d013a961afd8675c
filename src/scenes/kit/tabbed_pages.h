// A row of tabs with a page for each, of which one shows at a time.
#pragma once

#include "scenes/kit/panel.h"

namespace kestrava {

// In a column, whose spare height the pages take. Each page is a column itself.
std::vector<Panel> addTabbedPages(Panel column, const std::vector<std::string>& labels);

} // namespace kestrava
