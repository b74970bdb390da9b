#include "app/help_topics.h"

#include "common/main_window_controls.h"

namespace {

using enum HelpVersion;

// One row per popup, in the order of the icons.
constexpr HelpTopic kTopics[] = {
    {kServiceClassHelpIcon, Din, 8, {12, 13, 14, 0, 15, 16, 17, 18}, 350, 120, 485},
    {kServiceClassHelpIcon, En, 10, {19, 20, 21, 0, 22, 23, 24, 0, 25, 26}, 250, 120, 620},
    {kFillHelpIcon, Both, 15, {446, 447, 448, 449, 450, 451, 452, 0, 453, 454, 455, 456, 457, 0, 458}, 545, 90, 400},
    {kDeadLoadHelpIcon, Both, 3, {34, 35, 36}, 150, 150, 280},
    {kFreeImposedLoadHelpIcon, Both, 1, {37}, 150, 200, 260},
    {kUseCategoryHelpIcon, Din, 11, {38, 39, 40, 41, 42, 43, 0, 44, 45, 46, 47}, 200, 230, 490},
    {kUseCategoryHelpIcon, En, 12, {48, 49, 50, 51, 52, 53, 54, 0, 55, 56, 57, 58}, 200, 230, 450},
    {kDurationClassHelpIcon, Din, 30,
     {59, 60, 0, 61, 62, 63, 64, 65, 0, 66, 67, 0, 68, 0, 69, 70, 71, 72, 73, 74, 75, 76, 77, 0, 78, 0, 79, 80, 81, 0},
     450, 100, 505},
    {kDurationClassHelpIcon, En, 17, {82, 83, 0, 84, 85, 86, 87, 88, 0, 89, 90, 0, 91, 92, 93, 94, 95}, 450, 100, 500},
    {kPsiHelpIcon, Din, 17, {96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 0, 107, 108, 109, 110, 111}, 400, 100,
     550},
    {kPsiHelpIcon, En, 16, {112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 0, 125, 126}, 400, 100, 550},
    {kSnowHelpIcon, Din, 19,
     {127, 128, 129, 130, 0, 131, 132, 0, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143}, 365, 270, 585},
    {kSnowHelpIcon, En, 14, {144, 145, 146, 147, 0, 148, 149, 0, 150, 151, 152, 0, 153, 154}, 365, 270, 620},
    {kPointDeadLoadHelpIcon, Both, 10, {155, 156, 0, 157, 158, 159, 160, 161, 162, 163}, 150, 150, 370},
    {kPointDeadPosHelpIcon, Both, 2, {164, 165}, 150, 185, 180},
    {kPointImposedLoadHelpIcon, Both, 9, {166, 0, 167, 168, 169, 170, 171, 172, 173}, 150, 235, 370},
    {kPointImposedPosHelpIcon, Both, 2, {174, 175}, 150, 270, 180},
    {kDurationClassLabelHelpIcon, Din, 4, {176, 177, 178, 179}, 720, 235, 355},
    {kDurationClassLabelHelpIcon, En, 4, {180, 181, 182, 183}, 720, 235, 355},
    {kPsiLabelHelpIcon, Din, 4, {184, 185, 186, 187}, 630, 270, 355},
    {kPsiLabelHelpIcon, En, 4, {188, 189, 190, 191}, 630, 270, 355},
    {kDeflectionInfoImage[0], Din, 4, {192, 193, 194, 195}, 195, 545, 470},
    {kDeflectionInfoImage[0], En, 4, {196, 197, 198, 199}, 195, 545, 510},
    {kDeflectionInfoImage[1], Din, 4, {200, 201, 202, 203}, 357, 545, 470},
    {kDeflectionInfoImage[1], En, 4, {204, 205, 206, 207}, 357, 545, 490},
    {kDeflectionInfoImage[2], Din, 4, {208, 209, 210, 211}, 499, 545, 490},
    {kDeflectionInfoImage[2], En, 4, {1098, 1099, 1100, 1101}, 499, 545, 490},
    {kVibrationInfoImage, Din, 5, {212, 213, 214, 215, 216}, 404, 580, 585},
    {kVibrationInfoImage, En, 9, {217, 218, 0, 219, 220, 0, 221, 222, 223}, 404, 580, 585},
    {kElementHeightHelpIcon, Both, 3, {235, 236, 237}, 400, 168, 500},
    {kProfileHelpIcon, Both, 9, {277, 278, 0, 279, 280, 0, 281, 282, 283}, 400, 238, 605},
    {kVibrationHelpIcon, Din, 2, {253, 254}, 350, 190, 460},
    {kVibrationHelpIcon, En, 3, {255, 256, 0}, 350, 190, 460},
};

}  // namespace

const HelpTopic* FindHelpTopic(int icon, bool dinChosen, bool enChosen) {
  for (const HelpTopic& topic : kTopics) {
    if (topic.icon != icon) continue;
    if (topic.version == HelpVersion::Both) return &topic;
    if (topic.version == HelpVersion::Din && dinChosen) return &topic;
    if (topic.version == HelpVersion::En && enChosen && !dinChosen) return &topic;
  }
  return nullptr;
}
