#include "support/ink_clearance.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/drawing.h"
#include "platform/images.h"
#include "platform/qt_bridge.h"

namespace test_support {
namespace {

// Work pictures of this test; no picture of the program has these numbers.
constexpr int kWholeImage = 9981;
constexpr int kTextsImage = 9982;
constexpr int kPictureImage = 9983;

// The picture's pixels as 0xRRGGBB, row by row.
std::vector<int> Pixels(int image) {
  const std::shared_ptr<const QImage> picture = platform::QtImageOf(platform::GetImageHandle(image));
  std::vector<int> pixels;
  if (!picture) return pixels;
  const QImage rgb = picture->convertToFormat(QImage::Format_RGB32);
  pixels.reserve(std::size_t(rgb.width()) * std::size_t(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) pixels.push_back(int(row[x] & 0xFFFFFFu));
  }
  return pixels;
}

// The texts of the recorded page in the order drawn, those of the pictures
// drawn from their steps among them, as a session numbers them when it
// draws texts apart.
std::vector<platform::RecordedText> TextsInOrder(const platform::RecordedPage& page) {
  std::vector<platform::RecordedText> texts;
  auto text = page.texts.begin();
  for (const platform::RecordedPicture& picture : page.pictures) {
    for (; text != page.texts.end() && text->order < picture.order; ++text) texts.push_back(*text);
    texts.insert(texts.end(), picture.texts.begin(), picture.texts.end());
  }
  texts.insert(texts.end(), text, page.texts.end());
  return texts;
}

// On a white image of the picture's size.
std::vector<int> Drawn(int image, int width, int height, const std::function<void()>& draw, bool textsApart) {
  platform::CreateImage(image, width, height);
  if (platform::StartDrawingImage(image)) {
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, width, height);
    platform::StopDrawing();
  }
  platform::DrawTextsApart(textsApart);
  if (platform::StartDrawingImage(image)) {
    draw();
    platform::StopDrawing();
  }
  platform::DrawTextsApart(false);
  std::vector<int> pixels = Pixels(image);
  platform::FreeImage(image);
  return pixels;
}

std::string Point(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

struct Glyphs {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  std::vector<int> pixels;                         // indices into the picture
};

}  // namespace

bool AnyButWhite(int rgb) { return rgb != 0xFFFFFF; }

std::vector<std::string> InkClashes(int width, int height, const std::function<void()>& draw, const InkColour& ink,
                                    const TextsTogether& together) {
  std::vector<std::string> clashes;
  if (!platform::StartDrawingRecording(width, height)) return {"the picture could not be recorded"};
  draw();
  platform::StopDrawing();
  const std::vector<platform::RecordedText> texts = TextsInOrder(platform::LastRecording().pages.at(0));
  const std::vector<int> whole = Drawn(kWholeImage, width, height, draw, false);
  // Pixel by pixel: 0 none, n the n-th text drawn.
  std::vector<int> owners = Drawn(kTextsImage, width, height, draw, true);
  if (whole.size() != std::size_t(width) * std::size_t(height) || owners.size() != whole.size())
    return {"the picture could not be drawn"};

  const auto belongTogether = [&](int a, int b) {
    return together && (together(texts[std::size_t(a - 1)], texts[std::size_t(b - 1)]) ||
                        together(texts[std::size_t(b - 1)], texts[std::size_t(a - 1)]));
  };

  std::vector<Glyphs> glyphs(texts.size() + 1);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int index = y * width + x;
      int& owner = owners[std::size_t(index)];
      if (owner == 0xFFFFFF) owner = 0;
      if (owner == 0) continue;
      if (owner > int(texts.size())) return {"a text was drawn that the recording does not hold"};
      Glyphs& g = glyphs[std::size_t(owner)];
      if (g.pixels.empty()) g.left = g.right = x, g.top = g.bottom = y;
      g.left = std::min(g.left, x), g.right = std::max(g.right, x);
      g.top = std::min(g.top, y), g.bottom = std::max(g.bottom, y);
      g.pixels.push_back(index);
    }

  for (std::size_t n = 1; n < glyphs.size(); ++n) {
    const Glyphs& g = glyphs[n];
    if (g.pixels.empty()) continue;
    // The nearest foreign ink to any of the text's glyph pixels.
    int nearest = kInkGap + 1;
    std::string what;
    const platform::RecordedText& recorded = texts[n - 1];
    // What the picture cannot show: letters cut at its edge.
    if (recorded.x + recorded.inkLeft < 0 || recorded.y + recorded.inkTop < 0 || recorded.x + recorded.inkRight > width ||
        recorded.y + recorded.inkBottom > height) {
      nearest = 0;
      what = "runs past the picture's edge";
    }
    for (const int index : nearest == 0 ? std::vector<int>{} : g.pixels) {
      const int x = index % width, y = index / width;
      if (x < recorded.x + recorded.inkLeft || x >= recorded.x + recorded.inkRight || y < recorded.y + recorded.inkTop ||
          y >= recorded.y + recorded.inkBottom) {
        what = "sets a pixel outside its measured ink box at " + Point(x, y);
        nearest = 0;
        break;
      }
      if (!ink(whole[std::size_t(index)])) {
        what = "is covered at " + Point(x, y);
        nearest = 0;
        break;
      }
      // Beyond the edge the picture's frame or its neighbour begins: the
      // edge counts as ink.
      const int edge = std::min({x + 1, y + 1, width - x, height - y});
      if (edge < nearest) {
        nearest = edge;
        what = "the picture's edge is " + std::to_string(edge) + " px from its glyph at " + Point(x, y);
      }
      for (int dy = -kInkGap; dy <= kInkGap; ++dy)
        for (int dx = -kInkGap; dx <= kInkGap; ++dx) {
          const int qx = x + dx, qy = y + dy;
          const int distance = std::max(std::abs(dx), std::abs(dy));
          if (qx < 0 || qy < 0 || qx >= width || qy >= height || distance >= nearest) continue;
          const int q = qy * width + qx;
          const int other = owners[std::size_t(q)];
          if (other == int(n) || !ink(whole[std::size_t(q)])) continue;
          if (other != 0 && belongTogether(int(n), other)) continue;
          nearest = distance;
          what = (other == 0 ? std::string("ink") : "text '" + texts[std::size_t(other - 1)].text + "'") + " at " +
                 Point(qx, qy) + " is " + std::to_string(distance) + " px from its glyph at " + Point(x, y);
        }
    }
    if (nearest <= kInkGap)
      clashes.push_back("text '" + texts[n - 1].text + "' glyphs " + Point(g.left, g.top) + "-" +
                        Point(g.right, g.bottom) + ": " + what);
  }
  return clashes;
}

std::vector<std::string> PaperInkClashes(int width, int height, const std::function<void()>& draw, int paperWidth,
                                         int paperHeight, const InkColour& ink, const TextsTogether& together) {
  if (!platform::StartDrawingRecording(width, height)) return {"the picture could not be recorded"};
  draw();
  platform::StopDrawing();
  const std::size_t screenTexts = platform::LastRecording().pages.at(0).texts.size();
  if (!platform::CreateImage(kPictureImage, width, height) || !platform::StartDrawingImage(kPictureImage))
    return {"the picture could not be drawn"};
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, width, height);
  draw();
  platform::StopDrawing();
  const auto drawOnPaper = [paperWidth, paperHeight] {
    platform::DrawImageScaled(platform::GetImageHandle(kPictureImage), 0, 0, paperWidth, paperHeight);
  };
  std::vector<std::string> clashes = InkClashes(paperWidth, paperHeight, drawOnPaper, ink, together);
  // A picture pasted as pixels would show no texts apart, and so no clash.
  const std::vector<platform::RecordedPicture>& pictures = platform::LastRecording().pages.at(0).pictures;
  if (pictures.size() != 1 || pictures[0].texts.size() != screenTexts)
    clashes.push_back("the picture's texts are not drawn from its steps");
  platform::FreeImage(kPictureImage);
  for (std::string& clash : clashes) clash = "on paper: " + clash;
  return clashes;
}

}  // namespace test_support
