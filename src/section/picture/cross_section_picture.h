// The cross-section picture: the section as cut across the span with its
// layers, boards and detail blocks at scale, beside it a piece of the element
// cut along the span (the longitudinal strip), dimension chains, the height
// ruler and the totals; or, without board detail, the simplified picture of
// the net widths and contact joints.
#pragma once

#include <string>

#include "platform/images.h"

#include "section/analysis/section_from_record.h"

// Picture size of the cross-section drawing before scaling, px.
constexpr float kSectionPictureWidth = 976.0f;
constexpr float kSectionPictureHeight = 336.0f;

// The picture's work image (image 1) at the given size; its handle is
// returned.
platform::ImageHandle CreatePictureImage(float width, float height);
// The work image at 976 x 336 px, the picture the main window shows for a
// loaded or applied section.
void CreateSectionPicture();

// Draws the picture of the current cross-section from the model and the
// form values `form` into the work image CrossSectionDrawing.Image (created
// by the caller at CrossSectionDrawing.Width x Height) and shows
// CrossSectionDrawing.EditorImageHandle in the picture control of the open
// editor window, if one is open. Leaves TotalHeight, GlulamMaterialText, the
// cross-layer choice and the cross-board counts in CrossSectionDrawing.
void DrawCrossSectionWith(const SectionPictureInput& form);
// The picture alone from the model and `form`, drawn into the drawing
// session under way (the work image's, or a recording) at
// CrossSectionDrawing.Width x Height, after the cross layers to dimension
// have been found. A text that would meet another text, a line or the
// picture's edge moves to the nearest free spot.
void DrawCrossSectionInSession(const SectionPictureInput& form);

// ---------------------------------------------------------------------------
// Steps of the drawing, shared by its source files: cross_section_picture.cpp
// unless named below.

// Loops over boards, gaps, slots and marks stop after this many pieces: far
// more than any section the editor admits (at most 8800 cross boards in a
// strip), few enough that absurd stored widths cannot stall the program.
constexpr int kMaxPicturePieces = 10000;

struct PictureColour {
  int red = 0;
  int green = 0;
  int blue = 0;
};
inline constexpr PictureColour kPictureWhite{255, 255, 255};
inline constexpr PictureColour kPictureDarkGreen{0, 136, 86};
inline constexpr PictureColour kPictureLightGreen{131, 194, 165};
inline constexpr PictureColour kPictureOchre{208, 177, 100};
inline constexpr PictureColour kPictureYellow{255, 255, 0};
inline constexpr PictureColour kPictureBlack{0, 0, 0};
inline constexpr PictureColour kPictureBlue{2, 2, 253};
inline constexpr PictureColour kPictureBrown{173, 118, 65};

void SetPictureColour(PictureColour colour);
// 0xRRGGBB, the form in which the layer band colours are kept in the model.
int PackedColour(PictureColour colour);
PictureColour UnpackedColour(int packed);

// The colours of one cross-board row: the band, its boards and the gaps
// between them, chosen by the row's cross-board check.
struct CrossBoardColours {
  PictureColour band;
  PictureColour board;
  PictureColour gap;
};
CrossBoardColours CrossBoardColoursOfRow(const SectionPictureInput& form, int row);

// A field text's whole number (within the int range) and decimal number.
int WholeOf(const std::string& text);
double DecimalOf(const std::string& text);
// The form values' cross-layer check of layer 1..8 (0 the top block's),
// the cross-board check of row 0..9, and whether layer 1 is the acoustic
// board.
bool CrossLayerChecked(const SectionPictureInput& form, int layer);
bool CrossBoardChecked(const SectionPictureInput& form, int row);
bool AcousticLayerOne(const SectionPictureInput& form);

// Integer form of a loop count: NaN and values <= 0 give 0, large ones
// kMaxPicturePieces.
int PieceCount(double count);

// A filled rectangle (fill only) and a filled area of the detailed picture
// (fill, then the 3 px outline in the same colour, one pixel beyond it).
void FillPictureRect(double x, double y, double w, double h, PictureColour colour);
void FillPictureArea(double x, double y, double w, double h, PictureColour colour);
// Slots k = 1..count: 3 px wide outlines drawn with the 2 px white pen at
// x = x0 + 12 S k, from `bottom` upward over 12 S.
void DrawSlots(double x0, double bottom, double scale, long count);
// Black text in the picture's small or bold font.
void DrawSmallText(double x, double y, const std::string& text);
void DrawBoldText(double x, double y, const std::string& text);
// Bold text on a white cell of its own, which covers the ink drawn before it
// and reaches the room's clearance past the text's character cell: the
// letters may reach the cell's edge.
void DrawBoldTextOnWhite(double x, double y, const std::string& text);
// Bold text centred on (x, y) by its width and height.
void DrawBoldTextCentred(double x, double y, const std::string& text);
// The 20 px tick left of the section that marks a layer boundary.
void DrawBoundaryTick(double y);

// The form values, scale and positions of one detailed picture (local
// quantities, floats).
struct DetailedPictureFrame {
  const SectionPictureInput& form;
  float scale = 0;        // S, px per mm
  float stripLength = 0;  // W, whole mm
  float height = 0;       // Htot, mm
  float stripLeft = 0;    // XS, px
  float lowerChainY = 0;  // YB, px
  float y = 0;            // Y, top of the part being drawn, px
};

// Defined in cross_section_picture_pattern.cpp.
// Gaps of the cross-board rows (CrossSectionModel.DrawValueA) for the shares
// in CrossSectionModel.CrossLayerShare, and the strip length W they call for.
float ComputeCrossBoardGaps(const SectionPictureInput& form);

// Defined in cross_section_picture_chains.cpp.
enum class ChainSide { Upper, Lower };
void DrawChainMark(const DetailedPictureFrame& frame, ChainSide side, double x);
void DrawChainFigure(const DetailedPictureFrame& frame, ChainSide side, double centre, double value);
void DrawChainLine(const DetailedPictureFrame& frame, ChainSide side, double x1, double length);
// Marks at both edges of a piece, its figure and the chain line over it.
void DrawChainOverPiece(const DetailedPictureFrame& frame, ChainSide side, double x, double length, double value);

struct ChainFlags {
  bool upper = false;
  bool lower = false;
};
// Defined in cross_section_picture_pattern.cpp.
// Cross boards of row `row` in the strip, in a band from y of height h;
// records the row's board and gap counts and rest.
void DrawCrossBoardPattern(const DetailedPictureFrame& frame, int row, double y, double h,
                           const CrossBoardColours& colours, ChainFlags chains);

// Defined in cross_section_picture_blocks.cpp.
void DrawTopCrossLayerBlock(DetailedPictureFrame& frame);
void DrawAcousticBottomBlock(DetailedPictureFrame& frame, float netSum);
// Defined in cross_section_picture_layers.cpp.
void DrawDetailedLayers(DetailedPictureFrame& frame);

// Defined in cross_section_picture_detailed.cpp and
// cross_section_picture_simplified.cpp.
void DrawDetailedCrossSection(const SectionPictureInput& form);
void DrawSimplifiedCrossSection(const SectionPictureInput& form);
