#include <QApplication>
#include <QFont>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/fonts.h"
#include "platform/interface_style.h"
#include "platform/system.h"

namespace platform {
namespace {

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

// The program works with blocks of one to a few dozen megabytes: pictures
// and the preview's page images, the PDF writer's compression buffers (two
// of 16 MB for every page, font and picture). With the C library's defaults
// each such block is mapped from the system when it is taken and given back
// when it is freed, so every page turn and every printed stream pays for
// fresh pages again. Blocks up to 32 MB (the most the library allows) come
// from the heap, and up to 64 MB of freed memory stays in it for the next
// block; only the pages a block touched stay resident.
void KeepLargeBlocksInTheHeap() {
#ifdef __GLIBC__
  constexpr int kLargestHeapBlock = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
#endif
}

}  // namespace

void StartPlatform(int argc, char** argv) {
  static int qtArgc = 1;
  static char programName[] = "vendralith-kvt";
  static char* qtArgv[] = {programName, nullptr};
  // The application object lives until the process ends and is never
  // deleted: destroying it during static destruction would delete input
  // devices the toolkit has already released.
  if (QApplication::instance() == nullptr) {
    KeepLargeBlocksInTheHeap();
    new QApplication(qtArgc, qtArgv);
    // The default interface font of controls made without a font of their
    // own: a small sans serif of 11 px, as the layouts expect.
    QFont interfaceFont(QStringLiteral("Liberation Sans"));
    interfaceFont.setPixelSize(11);
    QApplication::setFont(interfaceFont);
    InstallInterfaceStyle();
    RegisterTahomaFaces(kTahomaFolder);
  }
  Arguments().clear();
  for (int i = 1; i < argc; ++i) Arguments().emplace_back(argv[i]);
}

std::vector<std::string> CommandLineArguments() { return Arguments(); }

void SetCommandLineArguments(std::vector<std::string> arguments) { Arguments() = std::move(arguments); }

}  // namespace platform
