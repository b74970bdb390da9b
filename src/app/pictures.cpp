#include "app/pictures.h"

#include <string>
#include <string_view>

#include "platform/drawing.h"
#include "platform/images.h"

namespace {

struct BuiltInPicture {
  int image;
  std::string_view file;  // under data/pictures/
};

// In the order start-up decodes them.
constexpr BuiltInPicture kBuiltInPictures[] = {
    {kCalculateIcon, "calculator.png"},
    {kCalculateDoneIcon, "calculator_passed.png"},
    {kCalculateFailedIcon, "calculator_failed.png"},
    {kFailMarkIcon, "fail_mark.png"},
    {kPassMarkIcon, "pass_mark.png"},
    {kLogoBanner[0], "logo_banner_de.jpg"},
    {kLogoBanner[1], "logo_banner_fr.jpg"},
    {kLogoBanner[2], "logo_banner_it.jpg"},
    {kLogoBanner[3], "logo_banner_en.jpg"},
    {kLogoTile[0], "logo_tile_layers.png"},
    {kLogoTile[1], "logo_tile_ribbed.png"},
    {kLogoTile[2], "logo_tile_box.png"},
    {kLogoTile[3], "logo_tile_filled_box.png"},
    {kPreviewIcon[0], "preview_printer.png"},
    {kPreviewIcon[1], "preview_close.png"},
    {kPreviewIcon[2], "preview_back.png"},
    {kPreviewIcon[3], "preview_forward.png"},
    {kPreviewIcon[4], "preview_zoom_in.png"},
    {kPreviewIcon[5], "preview_zoom_out.png"},
    {kInfoIcon, "info.png"},
    {kDiskIcon, "disk.png"},
    {kQuestionIcon, "question.png"},
    {kFlagIcon[0], "flag_de.png"},
    {kFlagIcon[1], "flag_fr.png"},
    {kFlagIcon[2], "flag_it.png"},
    {kFlagIcon[3], "flag_gb.png"},
    {kElementInfoIcon, "element_info.png"},
    {kOpenPicture, "toolbar_open.png"},
    {kPrintPicture, "toolbar_print.png"},
    {kPreviewPicture, "toolbar_preview.png"},
    {kReportLogo[0], "report_logo_de.jpg"},
    {kReportLogo[1], "report_logo_fr.jpg"},
    {kReportLogo[2], "report_logo_it.jpg"},
    {kReportLogo[3], "report_logo_en.jpg"},
    {kBlankPicture, "blank.jpg"},
    {kFirePictogram, "fire_protection.jpg"},
};

bool IsJpeg(std::string_view file) { return file.ends_with(".jpg"); }

}  // namespace

void CreateWorkPictures() {
  platform::CreateImage(kSystemSketchImage, kSystemSketchWidth, kSystemSketchHeight);
  if (platform::StartDrawingImage(kSystemSketchImage)) {
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, kSystemSketchWidth, kSystemSketchHeight);
    platform::StopDrawing();
  }
  platform::CreateImage(kElementBannerImage, 976, 76);
  platform::CreateImage(kDiagramCanvas, kDiagramCanvasWidth, kDiagramCanvasHeight);
}

void DecodeBuiltInPictures() {
  for (const BuiltInPicture& picture : kBuiltInPictures) {
    const std::string path = "pictures/" + std::string(picture.file);
    const std::string_view data = platform::EmbeddedData(path);
    if (IsJpeg(picture.file))
      platform::DecodeJpegImage(picture.image, data);
    else
      platform::DecodePngImage(picture.image, data);
  }
}
