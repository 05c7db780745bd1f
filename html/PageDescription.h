#pragma once

#include "html/PageModel.h"

#include <optional>

// A page as its description in the work folder keeps it, for writing the page set without
// a page window. Every file name the description gives is taken as a bare name inside the
// work folder; names that are not are left out.
namespace pagedescription {

// Nothing when the page file cannot be read.
std::optional<PageModel> read(const QString &workFolder, const QString &pageFile, int number,
                              int total);

} // namespace pagedescription
