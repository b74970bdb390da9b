// The about box of the toolbar's info button, in each language.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "common/app_state.h"
#include "support/main_window_test.h"

namespace {

// The texts of the box that follow the language.
struct AboutTexts {
  int language;
  const char* title;
  const char* program;
  const char* purpose[4];
  const char* publisherHeading;
  const char* authorsHeading;
};

const AboutTexts kLanguages[] = {
    {1, "Über VENDRALITH - KVT v2.01", "VENDRALITH - Bemessungsprogramm KVT-9",
     {"Programm zur Berechnung von Durchlaufträgern", "Bemessung der SARVO-Elemente nach der allgemeinen",
      "bauaufsichtlichen Zulassung (abZ) Z-XX.X-XXX", "sowie nach DIN 1052:2008-12 und"},
     "Herausgeber:", "Autoren:"},
    {2, "À propos de VENDRALITH - KVT v2.01", "VENDRALITH - Programme de dimensionnement KVT-9",
     {"Programme de calcul de poutres continues", "Dimensionnement des éléments SARVO selon l'agrément",
      "technique général (abZ) Z-XX.X-XXX", "ainsi que selon DIN 1052:2008-12 et"},
     "Éditeur :", "Auteurs :"},
    {3, "Informazioni su VENDRALITH - KVT v2.01", "VENDRALITH - Programma di dimensionamento KVT-9",
     {"Programma per il calcolo di travi continue", "Dimensionamento degli elementi SARVO secondo l'omologazione",
      "tecnica generale (abZ) Z-XX.X-XXX", "nonché secondo DIN 1052:2008-12 e"},
     "Editore:", "Autori:"},
    {4, "About VENDRALITH - KVT v2.01", "VENDRALITH - Design program KVT-9",
     {"Program for the design of continuous beams", "Design of SARVO elements according to the general",
      "building approval (abZ) Z-XX.X-XXX", "and to DIN 1052:2008-12 and"},
     "Publisher:", "Authors:"},
};

// The box's text split at its line feeds; the text ends with one.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class AboutBox : public test_support::MainWindowTest {};

TEST_F(AboutBox, ShowsTheProgramItsPurposeAndItsMakersInEachLanguage) {
  std::vector<std::string> makersInGerman;
  for (const AboutTexts& texts : kLanguages) {
    SCOPED_TRACE(::testing::Message() << "language " << texts.language);
    UseLanguage(texts.language);
    dialogs_->Clear();
    ShowAboutBox();
    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    const test_support::ShownBox& box = dialogs_->Last();
    EXPECT_EQ(box.title, texts.title);
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    ASSERT_FALSE(box.text.empty());
    EXPECT_EQ(box.text.back(), '\n');
    const std::vector<std::string> lines = LinesOf(box.text);
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], texts.program);
    EXPECT_EQ(lines[1], "Version 2.01 (01-2022)");
    EXPECT_EQ(lines[2], "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[size_t(3 + i)], texts.purpose[i]);
    EXPECT_EQ(lines[7], "EN 1995-1-1");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], texts.publisherHeading);
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[14], "");
    EXPECT_EQ(lines[15], texts.authorsHeading);
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[20], "");
    // Publisher (3 lines), authors (3) and office (4): filled, and the same
    // in every language.
    std::vector<std::string> makers;
    for (size_t i : {11u, 12u, 13u, 17u, 18u, 19u, 21u, 22u, 23u, 24u}) {
      EXPECT_FALSE(lines[i].empty()) << "line " << i;
      makers.push_back(lines[i]);
    }
    if (makersInGerman.empty()) makersInGerman = makers;
    EXPECT_EQ(makers, makersInGerman);
  }
}

TEST_F(AboutBox, IsAssembledAnewWithTheVersionInForce) {
  ShowAboutBox();
  AppState.Version = "3.10";
  ShowAboutBox();
  ASSERT_EQ(dialogs_->Shown().size(), 2u);
  EXPECT_EQ(dialogs_->Shown()[0].title, "Über VENDRALITH - KVT v2.01");
  EXPECT_EQ(dialogs_->Last().title, "Über VENDRALITH - KVT v3.10");
  EXPECT_EQ(LinesOf(dialogs_->Last().text)[1], "Version 3.10 (01-2022)");
}

}  // namespace
