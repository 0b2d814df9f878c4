#pragma once

#include <nlohmann/json.hpp>

// The page's fit of measurement files: the files are written into the module's file system by
// the page, read and fitted by the core as helvarin-fit reads and fits them.
namespace helvarin_page {

// The fit view's captions in the page's language, and the folder the page writes files into.
nlohmann::ordered_json fit_view();

// The fit of the files named in `request` ("files", in that folder; "cells" in series if given):
// the object helvarin-fit --json prints for them and its text, the residuals (V / cells, percent
// of |Isc|) and the analysis inputs' texts of the fitted cell.
nlohmann::ordered_json fit_files(const nlohmann::ordered_json& request);

}  // namespace helvarin_page
