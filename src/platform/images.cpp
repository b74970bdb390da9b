#include <QFile>
#include <QImage>
#include <algorithm>
#include <map>

#include "platform/drawing_memo.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

struct ImageRegistry {
  std::map<int, ImageHandle> byNumber;
  std::map<ImageHandle, std::shared_ptr<QImage>> byHandle;
  ImageHandle nextHandle = 1;
};

ImageRegistry& Registry() {
  static ImageRegistry registry;
  return registry;
}

std::shared_ptr<QImage> StoredByNumber(int image) {
  const ImageRegistry& registry = Registry();
  auto it = registry.byNumber.find(image);
  return it == registry.byNumber.end() ? nullptr : registry.byHandle.at(it->second);
}

long long& SizeLimit() {
  static long long bytes = 0;
  return bytes;
}

}  // namespace

// Puts `picture` under `image`, releasing what the number held before.
void StoreImage(int image, QImage picture) {
  ImageRegistry& registry = Registry();
  FreeImage(image);
  const ImageHandle handle = registry.nextHandle++;
  registry.byHandle[handle] = std::make_shared<QImage>(std::move(picture));
  registry.byNumber[image] = handle;
}

bool CreateImage(int image, int width, int height, int depth) {
  if (width <= 0 || height <= 0 || (depth != 32 && depth != 8)) return false;
  if (SizeLimit() > 0 && static_cast<long long>(width) * height * (depth / 8) > SizeLimit()) return false;
  QImage picture(width, height, depth == 8 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
  if (picture.isNull()) return false;
  picture.fill(Qt::black);
  StoreImage(image, std::move(picture));
  return true;
}

void SetImageSizeLimit(long long bytes) { SizeLimit() = bytes; }

void FreeImage(int image) {
  ImageRegistry& registry = Registry();
  auto it = registry.byNumber.find(image);
  if (it == registry.byNumber.end()) return;
  ForgetImageDrawing(it->second);
  registry.byHandle.erase(it->second);
  registry.byNumber.erase(it);
}

bool ImageExists(int image) { return Registry().byNumber.count(image) != 0; }

QImage* QtImageByNumber(int image) {
  FinishImageDrawing(GetImageHandle(image));
  return StoredByNumber(image).get();
}

// Drawing never changes the size: no need to paint it first.
int ImageWidth(int image) {
  const std::shared_ptr<const QImage> picture = StoredByNumber(image);
  return picture ? picture->width() : 0;
}

int ImageHeight(int image) {
  const std::shared_ptr<const QImage> picture = StoredByNumber(image);
  return picture ? picture->height() : 0;
}

ImageHandle GetImageHandle(int image) {
  const ImageRegistry& registry = Registry();
  auto it = registry.byNumber.find(image);
  return it == registry.byNumber.end() ? kNoImage : it->second;
}

bool ImageHandleValid(ImageHandle handle) { return Registry().byHandle.count(handle) != 0; }

std::shared_ptr<QImage> StoredImageOf(ImageHandle handle) {
  const ImageRegistry& registry = Registry();
  auto it = registry.byHandle.find(handle);
  return it == registry.byHandle.end() ? nullptr : it->second;
}

std::shared_ptr<const QImage> QtImageOf(ImageHandle handle) {
  FinishImageDrawing(handle);
  return StoredImageOf(handle);
}

bool CopyImageRect(int source, int x, int y, int width, int height, int target) {
  const QImage* picture = QtImageByNumber(source);
  if (!picture || width <= 0 || height <= 0) return false;
  // Clipped in 64 bits, so that no far-off rectangle overflows; an empty
  // one would make QImage::copy copy the whole picture.
  const long long left = std::max<long long>(x, 0);
  const long long top = std::max<long long>(y, 0);
  const long long right = std::min<long long>(static_cast<long long>(x) + width, picture->width());
  const long long bottom = std::min<long long>(static_cast<long long>(y) + height, picture->height());
  if (right <= left || bottom <= top) return false;
  QImage copy = picture->copy(int(left), int(top), int(right - left), int(bottom - top));
  if (copy.isNull()) return false;
  StoreImage(target, std::move(copy));
  return true;
}

int ImagePixel(int image, int x, int y) {
  const QImage* picture = QtImageByNumber(image);
  if (!picture || !picture->valid(x, y)) return -1;
  return int(picture->pixel(x, y) & 0xFFFFFFu);
}

std::string_view EmbeddedData(std::string_view path) {
  // Resources compiled into the binary are mapped in memory for the whole
  // run, so the view stays valid.
  QFile file(QStringLiteral(":/") + QString::fromUtf8(path.data(), qsizetype(path.size())));
  if (!file.open(QIODevice::ReadOnly)) return {};
  static std::map<std::string, QByteArray, std::less<>> cache;
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(std::string(path), file.readAll()).first;
  return {it->second.constData(), size_t(it->second.size())};
}

}  // namespace platform
