// The printer a print dialog configured, handed from the dialog host to the
// print job inside the layer.
#pragma once

#include <QPrinter>

namespace platform {

struct ConfiguredPrinter {
  QPrinter printer;
};

}  // namespace platform
