#include <QApplication>
#include <QFont>

#include "platform/fonts.h"
#include "platform/interface_style.h"
#include "platform/system.h"

namespace platform {
namespace {

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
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
