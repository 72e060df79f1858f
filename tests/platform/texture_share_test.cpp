// A texture that shares a picture's bytes reads them in place and copies them only when written.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/render/texture.h"

using namespace eng;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 3 x 2 picture whose every byte is its own index.
std::shared_ptr<const Bytes> picture() {
  // Three pixels by two at four bytes each make 24 bytes, so the indices 0 to 23 all fit in a byte
  // and no two bytes are alike.
  auto bytes = std::make_shared<Bytes>(3 * 2 * 4);
  for (std::size_t i = 0; i < bytes->size(); ++i) (*bytes)[i] = static_cast<std::uint8_t>(i);
  return bytes;
}

// Taking the dirty rect after sharing means a caller starts with the upload of the share already
// collected. The bytes then have two owners, the caller's pointer and the texture.
Texture sharing(const std::shared_ptr<const Bytes>& bytes) {
  Texture texture(3, 2);
  texture.shareRaw(bytes, *bytes);
  texture.takeDirtyRect();
  return texture;
}

TEST(TextureShare, ReadsThePictureInPlaceAndUploadsItWhole) {
  const auto bytes = picture();
  Texture texture(3, 2);
  // Taken before the share, so that the full rect expected below comes from shareRaw and not from
  // the texture's creation.
  texture.takeDirtyRect();
  texture.shareRaw(bytes, *bytes);
  EXPECT_TRUE(texture.sharesRaw());
  EXPECT_EQ(texture.raw().data(), bytes->data());
  EXPECT_EQ(texture.dirtyRect(), (IntRect{0, 0, 3, 2}));
  // Pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20, and the picture's bytes equal their indices.
  EXPECT_EQ(texture.pixel(2, 1), (Color32{20, 21, 22, 23}));
  EXPECT_TRUE(texture.sharesRaw()) << "reading a pixel kept the bytes shared";
  EXPECT_EQ(bytes.use_count(), 2);
}

TEST(TextureShare, EveryWriteCopiesFirstAndLeavesThePictureAlone) {
  struct Case {
    const char* write;
    std::function<void(Texture&)> apply;
    std::size_t byte;        // a byte the write changes
    std::uint8_t expected;   // its value afterwards
    std::uint8_t first;      // byte 1 afterwards: the picture's own where the write did not reach
  };
  // 200 lies outside the picture's 0 to 23, so a byte that came from here cannot be mistaken for
  // one of the picture's.
  const Bytes other(3 * 2 * 4, 200);
  // The byte offsets follow from the pixel: (1, 0) starts at byte 4 and (2, 1) at byte 20. Only
  // loadRaw replaces everything, so only there does byte 1 become 200.
  const Case cases[] = {
      {"rawMutable", [](Texture& t) { t.rawMutable()[5] = 99; }, 5, 99, 1},
      {"setPixel", [](Texture& t) { t.setPixel(1, 0, {9, 8, 7, 6}); }, 4, 9, 1},
      {"loadRawRect", [&other](Texture& t) { t.loadRawRect(other, {2, 1, 1, 1}); }, 20, 200, 1},
      {"loadRaw", [&other](Texture& t) { t.loadRaw(other); }, 0, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    const auto bytes = picture();
    // A copy of the contents, not of the pointer; otherwise the later comparison would hold even
    // if the write had reached the picture.
    const Bytes before = *bytes;
    Texture texture = sharing(bytes);
    c.apply(texture);
    EXPECT_FALSE(texture.sharesRaw());
    EXPECT_EQ(bytes.use_count(), 1) << "the texture let go of the picture";
    EXPECT_EQ(*bytes, before) << "the picture is unchanged";
    EXPECT_NE(texture.raw().data(), bytes->data());
    EXPECT_EQ(texture.raw()[c.byte], c.expected);
    EXPECT_EQ(texture.raw()[1], c.first);
  }
}

TEST(TextureShare, APictureOfAnotherSizeIsRefusedAndContentsMadeLaterAreSharedToo) {
  const auto bytes = picture();
  // 2 x 2 pixels take 16 bytes while the picture has 24.
  Texture texture(2, 2);
  EXPECT_THROW(texture.shareRaw(bytes, *bytes), std::invalid_argument);
  EXPECT_FALSE(texture.sharesRaw());

  Texture later = sharing(bytes);
  const auto made = std::make_shared<const Bytes>(3 * 2 * 4, 7);
  int calls = 0;
  // The callback only counts and hands over the bytes; the counter stays 0 until the pixel read
  // below asks for contents, and the later write does not run it again.
  later.fillOnFirstUse([&] {
    ++calls;
    return Texture::SharedBytes{made, *made};
  });
  EXPECT_FALSE(later.sharesRaw());
  EXPECT_EQ(bytes.use_count(), 1) << "contents made later replace the share";
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(later.pixel(0, 0), (Color32{7, 7, 7, 7}));
  EXPECT_EQ(later.raw().data(), made->data()) << "what was made later is shared, not copied";
  later.setPixel(0, 0, {1, 2, 3, 4});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(*made, Bytes(3 * 2 * 4, 7));
  EXPECT_EQ(later.pixel(0, 0), (Color32{1, 2, 3, 4}));

  Texture wrongSize(3, 2);
  // Four bytes cannot fill 3 x 2 pixels, but the size is known only once the callback runs, so the
  // exception comes from raw().
  wrongSize.fillOnFirstUse([&made] { return Texture::SharedBytes{made, std::span(*made).first(4)}; });
  EXPECT_THROW(wrongSize.raw(), std::invalid_argument);
}

// A reader that holds on to the pixels gets shared contents themselves and the texture's own
// bytes as a copy that later writes leave alone.
TEST(TextureShare, SharedBytesAreThePictureOrACopyOfTheTexturesOwn) {
  const auto bytes = picture();
  const Texture shared = sharing(bytes);
  const Texture::SharedBytes inPlace = shared.sharedBytes();
  EXPECT_EQ(inPlace.bytes.data(), bytes->data());
  EXPECT_EQ(inPlace.owner, bytes);

  Texture own(3, 2);
  own.setPixel(0, 0, {5, 6, 7, 8});
  const Texture::SharedBytes copy = own.sharedBytes();
  // Written after the copy was taken: if both used the same memory, the copy would now read 1
  // instead of 5 and 8.
  own.setPixel(0, 0, {1, 1, 1, 1});
  ASSERT_EQ(copy.bytes.size(), own.raw().size());
  EXPECT_NE(copy.bytes.data(), own.raw().data());
  EXPECT_EQ(copy.bytes[0], 5);
  EXPECT_EQ(copy.bytes[3], 8);
}

TEST(TextureShare, AFreshTextureReadsZero) {
  const Texture texture(2, 3);
  ASSERT_EQ(texture.raw().size(), 2u * 3 * 4);
  for (std::uint8_t b : texture.raw()) EXPECT_EQ(b, 0);
}

}  // namespace
