/*
 * Checks when the reader accepts a file, when it refuses one and what it holds afterwards. Files
 * come from GifBytes, smallGif or hand-packed code streams, are written to the scratch directory
 * and are loaded with reader.read. A refusal must leave no frames and zero screen sizes, even
 * after a good file was loaded before. Other tests cover where reading stops and the byte ceiling
 * set through an environment variable. The rest cover how the C entry points treat null, foreign
 * and released handles.
 */
#include "GifBytes.h"
#include "ReaderHandle.h"
#include "ScratchDir.h"
#include "TestGifs.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct ReadTest : ::testing::Test {
    ScratchDir dir;
    ReaderHandle reader;

    // The state a failed read must leave: no frames, zero screen sizes and no frame 0.
    void expectEmpty() const {
        EXPECT_EQ(FrameCount(reader.get()), 0);
        EXPECT_EQ(GetLogicalScreenWidth(reader.get()), 0);
        EXPECT_EQ(GetLogicalScreenHeight(reader.get()), 0);
        EXPECT_FALSE(reader.info(0).ok);
    }
};

// Sets QUILLO_GIF_MAX_BYTES for one scope.
class MaxBytes {
public:
    // Overwrites any value already set. The destructor removes the variable rather than restoring
    // an earlier value.
    explicit MaxBytes(const char *value) { setenv("QUILLO_GIF_MAX_BYTES", value, 1); }
    ~MaxBytes() { unsetenv("QUILLO_GIF_MAX_BYTES"); }
};

// Root codes of colour 0 until the table is full, then `last`, then the end code.
std::vector<uint8_t> fillTableThen(unsigned last) {
    CodeStream codes;
    // At code size 2 the clear code is 4, the end code is 5, codes are 3 bits and the first free
    // code is 6. The first root after the clear adds no entry.
    unsigned width = 3, next = 6;
    codes.put(4, width).put(0, width);
    // Each further code adds one entry, and the width grows at 8, 16 and so on up to 12 bits. The
    // loop stops at 4096 entries, with the table full.
    while (next < 4096) {
        codes.put(0, width);
        if (++next == (1u << width) && width < 12) ++width;
    }
    // last goes out at 12 bits. After a clear the width drops back to 3 for root 0 and the end
    // code 5.
    codes.put(last, width).put(0, 3).put(5, 3);
    return codes.bytes();
}

GifBytes::Image imageWithCodes(uint16_t width, uint16_t height, int minCodeSize,
                               std::vector<uint8_t> codes) {
    // An image at (0, 0), not interlaced, with no local table.
    GifBytes::Image image;
    image.width = width;
    image.height = height;
    image.minCodeSize = minCodeSize;
    image.codes = std::move(codes);
    return image;
}

} // namespace

TEST_F(ReadTest, AcceptsOnlyTheTwoSignatures) {
    const struct {
        const char *signature;
        bool ok;
    } cases[] = {{"GIF87a", true},  {"GIF89a", true},  {"GIF88a", false},
                 {"GIF89b", false}, {"gif89a", false}, {"GIF\0\0\0", false}};
    for (const auto &c : cases) {
        // Built with an explicit length, so the case with zero bytes keeps all six.
        const std::string signature(c.signature, 6);
        EXPECT_EQ(reader.read(dir.file(smallGif(1, signature).bytes())), c.ok) << c.signature;
        EXPECT_EQ(FrameCount(reader.get()), c.ok ? 1 : 0) << c.signature;
    }
    // Five bytes, shorter than a signature, and an empty file are both refused.
    EXPECT_FALSE(reader.read(dir.file({'G', 'I', 'F', '8', '9'})));
    EXPECT_FALSE(reader.read(dir.file({})));
}

TEST_F(ReadTest, RefusesDamagedFilesAndIsLeftEmpty) {
    const GifBytes good = smallGif();
    // A 6-byte signature, a 7-byte screen descriptor and a 12-byte four-colour global table end at
    // byte 25.
    const size_t tableEnd = 6 + 7 + 12;
    // An image descriptor takes 10 bytes, so tableEnd + 9 stops one short of it and tableEnd + 10
    // ends right before the code size byte. An eight-colour local table is 24 bytes, so tableEnd +
    // 10 + 23 stops one byte short of its end.
    GifBytes::Image local = plainImage(4, 3);
    local.localTable = GifBytes::table(8);
    CodeStream beyondNext, noPrevious;
    beyondNext.put(4, 3).put(1, 3).put(7, 3).put(5, 3); // next free code is 6
    noPrevious.put(4, 3).put(6, 3).put(5, 3);           // a new code before any string
    const auto fileWith = [](const GifBytes::Image &image) {
        return GifBytes(4, 3, GifBytes::table(4)).image(image).trailer().bytes();
    };
    // Graphic control data must be exactly 4 bytes, so 3 bytes, or 3 + 2 in two sub-blocks, are
    // refused. A comment sub-block that claims 10 bytes but holds 2 is refused, as are code sizes
    // outside 2 to 8. One damaged image refuses the whole file, even after a good one.
    const struct {
        const char *name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"screen descriptor cut short", good.cut(11)},
        {"global table cut short", good.cut(tableEnd - 1)},
        {"image descriptor cut short", good.cut(tableEnd + 9)},
        {"code size byte missing", good.cut(tableEnd + 10)},
        {"image data past the end", good.cut(good.bytes().size() - 3)},
        {"local table cut short",
         GifBytes(4, 3, GifBytes::table(4)).image(local).cut(tableEnd + 10 + 23)},
        {"control data of 3 bytes",
         GifBytes(4, 3, GifBytes::table(4)).extension(0xF9, {{0, 0, 0}}).bytes()},
        {"control data of 5 bytes",
         GifBytes(4, 3, GifBytes::table(4)).extension(0xF9, {{0, 0, 0}, {0, 0}}).bytes()},
        {"extension label missing", GifBytes(4, 3, GifBytes::table(4)).raw({'!'}).bytes()},
        {"comment past the end",
         GifBytes(4, 3, GifBytes::table(4)).raw({'!', 0xFE, 10, 'a', 'b'}).bytes()},
        {"LZW code size 1", fileWith(imageWithCodes(4, 3, 1, {0x44, 0}))},
        {"LZW code size 9", fileWith(imageWithCodes(4, 3, 9, {0, 0, 0}))},
        {"LZW code size 12", fileWith(imageWithCodes(4, 3, 12, {0, 0, 0}))},
        {"code beyond the next free one", fileWith(imageWithCodes(4, 3, 2, beyondNext.bytes()))},
        {"new code with no string before it",
         fileWith(imageWithCodes(4, 3, 2, noPrevious.bytes()))},
        {"full table without a clear code",
         GifBytes(100, 100, GifBytes::table(4))
             .image(imageWithCodes(100, 100, 2, fillTableThen(0)))
             .trailer()
             .bytes()},
        {"good image, then a damaged one", GifBytes(4, 3, GifBytes::table(4))
                                               .image(plainImage(4, 3))
                                               .image(imageWithCodes(4, 3, 9, {0}))
                                               .trailer()
                                               .bytes()},
    };
    const std::string goodPath = dir.file(good.bytes(), "good.gif");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A good file is loaded first, so each refusal must also discard what the reader held.
        ASSERT_TRUE(reader.read(goodPath));
        EXPECT_FALSE(reader.read(dir.file(c.bytes)));
        expectEmpty();
    }
}

TEST_F(ReadTest, RefusesWhatIsNotAReadableFile) {
    EXPECT_FALSE(reader.read(dir.path("missing.gif")));
    EXPECT_FALSE(reader.read(dir.path("")));
    const std::string pipe = dir.path("pipe.gif");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(reader.read(pipe)); // refused at once rather than waiting for a writer
    // A null path is refused too, and the reader stays empty.
    EXPECT_EQ(ReadGIFFile(reader.get(), nullptr), 0);
    expectEmpty();
}

TEST_F(ReadTest, EndsAtTrailerEndOfDataOrAStrayByte) {
    // Every case keeps the same 4x3 screen, so the sizes are checked whatever the frame count.
    const auto withScreen = [] { return GifBytes(4, 3, GifBytes::table(4)); };
    const struct {
        const char *name;
        std::vector<uint8_t> bytes;
        int frames;
    } cases[] = {
        {"no trailer", withScreen().image(plainImage(4, 3)).image(plainImage(4, 3)).bytes(), 2},
        {"stray byte after the first image",
         withScreen().image(plainImage(4, 3)).raw({0x00}).image(plainImage(4, 3)).trailer().bytes(),
         1},
        {"images after the trailer",
         withScreen().image(plainImage(4, 3)).trailer().image(plainImage(4, 3)).bytes(), 1},
        {"no image at all", withScreen().trailer().bytes(), 0},
        {"other extensions skipped",
         withScreen()
             .extension(0xFE, {{'h', 'i'}})
             .extension(0x01, {{1, 2, 3}, {4}})
             .extension(0xFF, {{'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'}, {1, 0, 0}})
             .image(plainImage(4, 3))
             .trailer()
             .bytes(),
         1},
    };
    // A stray 0x00 ends reading and keeps the images before it; images after a trailer are
    // ignored. A file with no image is still read, with 0 frames, and comment, plain text and
    // application extensions are stepped over.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(reader.read(dir.file(c.bytes)));
        EXPECT_EQ(FrameCount(reader.get()), c.frames);
        EXPECT_EQ(GetLogicalScreenWidth(reader.get()), 4);
        EXPECT_EQ(GetLogicalScreenHeight(reader.get()), 3);
    }
}

TEST_F(ReadTest, EachReadReplacesThePreviousContent) {
    ASSERT_TRUE(reader.read(dir.file(smallGif(3).bytes(), "three.gif")));
    EXPECT_EQ(FrameCount(reader.get()), 3);
    ASSERT_TRUE(reader.read(dir.file(smallGif(1).bytes(), "one.gif")));
    EXPECT_EQ(FrameCount(reader.get()), 1);
    // Frame 1 of the earlier file is gone.
    EXPECT_FALSE(reader.info(1).ok);
}

TEST_F(ReadTest, MemoryCeilingCoversAllFramesOfAFile) {
    // Two 200x100 frames whose data ends at once: 40000 decoded bytes and a small file.
    CodeStream empty;
    // Clear 4 then end 5, at 3 bits: a frame with no pixel data.
    empty.put(4, 3).put(5, 3);
    GifBytes two(200, 100, GifBytes::table(4));
    two.image(imageWithCodes(200, 100, 2, empty.bytes()))
        .image(imageWithCodes(200, 100, 2, empty.bytes()))
        .trailer();
    const std::string path = dir.file(two.bytes());

    EXPECT_TRUE(reader.read(path)); // default ceiling
    {
        MaxBytes ceiling("30000"); // room for one frame, not two
        // The ceiling counts both frames together: 40000 bytes exceed 30000, although each frame
        // alone would fit.
        EXPECT_FALSE(reader.read(path));
        expectEmpty();
    }
    {
        MaxBytes ceiling("1000000");
        EXPECT_TRUE(reader.read(path));
        EXPECT_EQ(FrameCount(reader.get()), 2);
    }
    {
        MaxBytes ceiling("plenty"); // not a number: the default holds
        EXPECT_TRUE(reader.read(path));
    }

    // 65535 x 65535 pixels are 4 GB: beyond the default ceiling, refused before decoding.
    GifBytes huge(65535, 65535, GifBytes::table(4));
    // 65535 x 65535 = 4294836225 pixels at one byte each.
    huge.image(imageWithCodes(65535, 65535, 2, empty.bytes())).trailer();
    EXPECT_FALSE(reader.read(dir.file(huge.bytes(), "huge.gif")));
    expectEmpty();
}

// The same stream as the refused case in RefusesDamagedFilesAndIsLeftEmpty, but with a clear code
// once the table is full, so it is accepted.
TEST_F(ReadTest, FullTableTakesAClearCode) {
    GifBytes gif(100, 100, GifBytes::table(4));
    gif.image(imageWithCodes(100, 100, 2, fillTableThen(4))).trailer();
    EXPECT_TRUE(reader.read(dir.file(gif.bytes())));
    EXPECT_EQ(FrameCount(reader.get()), 1);
}

TEST(HandleTest, BadHandlesGetZero) {
    // A null handle, and one pointing at an int the library never made.
    int foreign = 0;
    for (void *handle : {static_cast<void *>(nullptr), static_cast<void *>(&foreign)}) {
        uint16_t value = 7;
        uint8_t byte = 7;
        // The buffer aliases foreign, so any write through it would change foreign.
        lmGIF_DC dc{reinterpret_cast<uint32_t *>(&foreign), 1, 1, 4};
        EXPECT_EQ(UnRegisterGIFClass(handle), 0);
        EXPECT_EQ(ReadGIFFile(handle, "/dev/null"), 0);
        EXPECT_EQ(FrameCount(handle), 0);
        EXPECT_EQ(GetLogicalScreenWidth(handle), 0);
        EXPECT_EQ(GetLogicalScreenHeight(handle), 0);
        EXPECT_EQ(GetFrameInfo(handle, 0, &value, &value, &value, &value, &value, &value, &value),
                  0);
        EXPECT_EQ(GetFramePalette(handle, 0, 0, &byte, &byte, &byte, &byte), 0);
        EXPECT_EQ(GetFrame(handle, &dc, 0, 0, 0), 0);
        // The outputs keep their starting 7 and foreign stays 0: the rejected calls wrote nothing.
        EXPECT_EQ(value, 7);
        EXPECT_EQ(byte, 7);
        EXPECT_EQ(foreign, 0);
    }
}

TEST(HandleTest, RegisterReleasesTheOldReader) {
    ScratchDir dir;
    // nullptr asks for a new reader.
    void *first = RegisterGIFClass(nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(ReadGIFFile(first, dir.file(smallGif(2).bytes()).c_str()), 1);

    // Handing over the old reader releases it, so the result holds no frames even if it has the
    // same address.
    void *second = RegisterGIFClass(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(FrameCount(second), 0);
    // A different address means the old handle is no longer valid, so releasing it again fails.
    if (second != first) {
        EXPECT_EQ(UnRegisterGIFClass(first), 0);
    }
    // The first release succeeds and a second fails; the released handle then counts 0 frames.
    EXPECT_EQ(UnRegisterGIFClass(second), 1);
    EXPECT_EQ(UnRegisterGIFClass(second), 0);
    EXPECT_EQ(FrameCount(second), 0);
}
