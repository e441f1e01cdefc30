/*
 * Tests the "apng" image format of Qt with files made on the spot by the external program apngasm.
 * Frames are drawn in memory, assembled into a file and read back through QImageReader or QMovie
 * for comparison. For the tests of damage, a good file is split into its chunks, altered and
 * joined again with valid checksums, so that the reader has to notice the damage itself.
 * initTestCase makes the file that most of these tests share, and nothing else runs if it fails.
 */
#include "PngChunks.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>

namespace {

using Frames = QList<QImage>;

constexpr QSize kCanvas(48, 32);

// Offsets in a frame's control chunk.
constexpr int kWidthAt = 4;
constexpr int kXAt = 12;
// The numerator is two bytes here and the denominator the next two, so one patch of four bytes
// sets both.
constexpr int kDelayAt = 20;
constexpr int kDisposalAt = 24;
constexpr int kBlendAt = 25;

/// Noise does not compress, so the assembler does best to store only what changes.
QImage Noise(const QSize& size, quint32 seed, int alpha = 255)
{
    // The fixed seed gives the same picture on every run, so a test can make its expected image a
    // second time.
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // The mask drops the random top byte, leaving the opacity to alpha alone.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (random.generate() & RGB_MASK) | QRgb(alpha) << 24);
    }
    return image;
}

QImage Filled(const QColor& color, const QSize& size = kCanvas)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The canvas comes by value, so the caller's image stays as it was. The painter is a temporary
// that ends with its statement, before the image is returned.
QImage With(QImage canvas, const QImage& patch, const QPoint& position)
{
    QPainter(&canvas).drawImage(position, patch);
    return canvas;
}

// Each frame starts from the bare ground, so the sprite leaves no trace at its former place.
Frames MovingSprite(const QImage& ground, const QImage& sprite)
{
    return {With(ground, sprite, {1, 2}), With(ground, sprite, {20, 18}), With(ground, sprite, {36, 3})};
}

// Transparent, red and blue are the only colours, few enough for the assembler to store a palette.
Frames FewColours()
{
    return MovingSprite(Filled(Qt::transparent), With(Filled(Qt::red, {9, 9}), Filled(Qt::blue, {4, 4}), {2, 2}));
}

/// The file that apngasm makes of \a frames; empty if it fails.
QByteArray Assemble(const Frames& frames, const QStringList& options = {})
{
    // The folder vanishes with this object, so the result has to be read before the function
    // returns.
    const QTemporaryDir folder;
    for (int i = 0; i < frames.size(); ++i)
        frames[i].save(folder.filePath(QString("frame%1.png").arg(i)));

    QProcess assembler;
    assembler.setWorkingDirectory(folder.path());
    // The program finds the later frames by counting up from frame0.png, which is why the files
    // are numbered from 0.
    assembler.start("apngasm", QStringList{"out.png", "frame0.png"} + options + QStringList{"-z0"});
    assembler.waitForFinished();
    return Test::ReadFile(folder.filePath("out.png"));
}

/// \a file with \a bytes written at \a offset of its \a index-th chunk of \a type, and valid checksums.
QByteArray Patched(const QByteArray& file, const char* type, int index, int offset, const QByteArray& bytes)
{
    Png::Chunks chunks = Png::Split(file).value();
    for (Png::Chunk& chunk : chunks) {
        // The index counts down only on chunks of the right type and passes zero once, so exactly
        // one chunk is changed. Index 1 therefore means the second of its type.
        if (chunk.type == type && index-- == 0)
            chunk.data.replace(offset, bytes.size(), bytes);
    }
    return Png::Join(chunks);
}

QByteArray Without(const QByteArray& file, const char* type)
{
    Png::Chunks chunks = Png::Split(file).value();
    const auto isOfType = [type](const Png::Chunk& chunk) { return chunk.type == type; };
    chunks.erase(std::remove_if(chunks.begin(), chunks.end(), isOfType), chunks.end());
    return Png::Join(chunks);
}

/// The features of the format that \a file uses.
QStringList Features(const QByteArray& file)
{
    QStringList features;
    const Png::Chunks chunks = Png::Split(file).value();
    for (const Png::Chunk& chunk : chunks) {
        features << chunk.type;
        if (chunk.type != "fcTL")
            continue;
        // The byte serves as an index: 0 is keep, 1 is clear and 2 is restore.
        features << QStringList{"keep", "clear", "restore"}.at(chunk.data[kDisposalAt]);
        features << (chunk.data.at(kBlendAt) ? "blend" : "replace");
        // Only the horizontal offset is looked at, so a patch moved straight down would not count
        // as "offset".
        if (chunk.data.mid(kXAt, 4) != Png::Pack(0))
            features << "offset";
    }
    return features;
}

/// A file in memory, opened as "apng" and as nothing else.
struct Source
{
    explicit Source(const QByteArray& file)
    {
        buffer.setData(file);
        // Otherwise QImageReader could fall back on the PNG reader, and a file refused as "apng"
        // would still give a picture.
        reader.setAutoDetectImageFormat(false);
    }

    Frames ReadAll()
    {
        Frames frames;
        // Stops at the first failed read, so frames ahead of any damage are kept.
        for (QImage frame; reader.read(&frame);)
            frames << frame;
        return frames;
    }

    // The buffer has to be declared before the reader, which takes its address on construction.
    QBuffer buffer;
    QImageReader reader{&buffer, "apng"};
};

// QImage compares unequal when the formats differ. The tests convert only the expected image, so
// they also require the reader to deliver this format.
QImage Comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class tst_Apng : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A delay of 1/50 second makes 20 ms a frame, and -l2 asks for two rounds.
        m_file = Assemble(FewColours(), {"1", "50", "-l2"});
        QVERIFY2(!m_file.isEmpty(), "apngasm is not installed");
    }

    void givesBackTheFramesThatWereAssembled_data()
    {
        QTest::addColumn<Frames>("frames");
        // Names what the assembler must have used for the frames. Without this check a row could
        // pass and never exercise the case it is there for.
        QTest::addColumn<QString>("feature");

        const QImage ground = Noise(kCanvas, 1);
        const QImage sprite = Noise({10, 10}, 2);
        const QImage dot = Filled(Qt::red, {1, 1});
        const QImage marked = With(ground, sprite, {30, 20});
        QTest::newRow("a patch") << Frames{ground, marked} << "offset";
        // The two dots span nearly the whole canvas, so the area between them is best stored as
        // transparent pixels that let the old frame show through.
        QTest::newRow("far corners") << Frames{ground, With(With(ground, dot, {1, 1}), dot, {46, 30})} << "blend";
        // The third frame lacks the sprite of the second, which makes going back to the first the
        // cheap way.
        QTest::newRow("a passing patch") << Frames{ground, marked, With(ground, dot, {2, 2})} << "restore";
        QTest::newRow("a sprite on nothing")
            << MovingSprite(Filled(Qt::transparent), Noise({12, 12}, 2)) + Frames{ground} << "clear";
        // Blending could not make a pixel more transparent, so the second frame has to replace the
        // first.
        QTest::newRow("translucent") << Frames{Noise(kCanvas, 3, 128), Noise(kCanvas, 4, 60)} << "replace";
        QTest::newRow("palette") << FewColours() << "PLTE";
    }

    void givesBackTheFramesThatWereAssembled()
    {
        QFETCH(Frames, frames);
        QFETCH(QString, feature);

        const QByteArray file = Assemble(frames);
        QVERIFY2(Features(file).contains(feature), qPrintable(Features(file).join(' ')));

        Source source(file);
        QCOMPARE(source.reader.size(), kCanvas);
        QCOMPARE(source.reader.imageCount(), frames.size());
        // QImageReader uses -1 for an animation that repeats for ever.
        QCOMPARE(source.reader.loopCount(), -1);
        for (const QImage& frame : frames)
            QCOMPARE(source.reader.read(), Comparable(frame));
        QVERIFY(!source.reader.canRead());

        // The reader stands at the end here, so this goes back, then back again to the start, then
        // ahead to the last frame. Frames may hold only differences, so a jump has to rebuild the
        // canvas from earlier ones.
        for (const int number : {1, 0, frames.size() - 1}) {
            QVERIFY(source.reader.jumpToImage(number));
            QCOMPARE(source.reader.read(), Comparable(frames[number]));
        }
        QVERIFY(!source.reader.jumpToImage(frames.size()));
    }

    void skipsADefaultImageThatIsNoFrame()
    {
        const Frames frames = FewColours();
        // With -f the first picture is left out of the animation, so only the second and third are
        // expected.
        QCOMPARE(Source(Assemble(frames, {"-f"})).ReadAll(), (Frames{Comparable(frames[1]), Comparable(frames[2])}));
    }

    void readsAStillImageButDoesNotClaimIt()
    {
        QBuffer still;
        Noise(kCanvas, 1).save(&still, "png");
        QCOMPARE(Source(still.data()).ReadAll(), Frames{Comparable(Noise(kCanvas, 1))});

        // Here the format is detected from the contents. Both files are PNG files, and only the
        // animated one may be reported as "apng".
        QBuffer plain(&still.buffer());
        QBuffer animated(&m_file);
        QCOMPARE(QImageReader(&plain).format(), "png");
        QCOMPARE(QImageReader(&animated).format(), "apng");
    }

    void aMoviePlaysAsOftenAndAsFastAsTheFileSays()
    {
        Source source(m_file);
        QMovie movie(&source.buffer, "apng");
        QList<int> shown;
        connect(&movie, &QMovie::frameChanged, this, [&](int frame) { shown << frame; });
        movie.start();
        QTRY_COMPARE(movie.state(), QMovie::NotRunning);
        // Three frames shown twice, with the frame number starting over at 0.
        QCOMPARE(shown, (QList<int>{0, 1, 2, 0, 1, 2}));

        const auto delay = [this](quint16 numerator, quint16 denominator) {
            // The second control chunk belongs to the second frame, hence the two reads before the
            // delay is asked for.
            Source patched(Patched(m_file, "fcTL", 1, kDelayAt, Png::Pack(numerator, denominator)));
            patched.reader.read();
            patched.reader.read();
            return patched.reader.nextImageDelay();
        };
        // 3/4 of a second is 750 ms. A denominator of 0 counts as 100, so 7/0 gives 70 ms, and a
        // delay of zero is reported as 10 ms.
        QCOMPARE(delay(3, 4), 750);
        QCOMPARE(delay(7, 0), 70);
        QCOMPARE(delay(0, 1), 10);
    }

    void refusesABrokenFile_data()
    {
        QTest::addColumn<QByteArray>("file");

        QByteArray flipped = m_file;
        // Four bytes of type and four of sequence number come first, so this flips the third byte
        // of the frame's data and leaves the old checksum in place.
        flipped[m_file.indexOf("fdAT") + 10] = ~flipped.at(m_file.indexOf("fdAT") + 10);
        QTest::newRow("a wrong checksum") << flipped;
        // The length of a chunk stands in the four bytes before its type, and -1 fills them with
        // ones.
        QTest::newRow("a chunk of 4 GB") << QByteArray(m_file).replace(m_file.indexOf("acTL") - 4, 4, Png::Pack(-1));
        QTest::newRow("no header") << Without(m_file, "IHDR");
        QTest::newRow("no image data") << Without(m_file, "IDAT");
        QTest::newRow("no frame data") << Without(m_file, "fdAT");
        QTest::newRow("no frame control") << Without(m_file, "fcTL");
        QTest::newRow("no canvas") << Patched(m_file, "IHDR", 0, 0, Png::Pack(0, 0));
        // Without acTL the file is a still image, so the size of the canvas is what the next two
        // rows put to the test.
        const QByteArray still = Without(m_file, "acTL");
        QTest::newRow("a vast canvas") << Patched(still, "IHDR", 0, 0, Png::Pack(16000, 16000));
        // 65536 times 65536 is 2 to the power of 32, which becomes 0 in 32 bits and would pass for
        // a small area.
        QTest::newRow("an area that wraps") << Patched(still, "IHDR", 0, 0, Png::Pack(65536, 65536));
        QTest::newRow("no frames") << Patched(m_file, "acTL", 0, 0, Png::Pack(0));
        QTest::newRow("billions of frames") << Patched(m_file, "acTL", 0, 0, Png::Pack(-1));
        // The sequence number opens the chunk. The first fdAT should carry 2, after the control
        // chunks 0 and 1.
        QTest::newRow("out of sequence") << Patched(m_file, "fdAT", 0, 0, Png::Pack(9));
        QTest::newRow("an empty frame") << Patched(m_file, "fcTL", 1, kWidthAt, Png::Pack(0));
        // The canvas is 48 pixels wide, so an offset of 47 leaves room for a single column.
        QTest::newRow("off the canvas") << Patched(m_file, "fcTL", 1, kXAt, Png::Pack(47));
        // Read as unsigned, -2 is 4294967294. Adding a width of 9 in 32 bits gives 7, which would
        // seem to fit.
        QTest::newRow("an offset that wraps") << Patched(m_file, "fcTL", 1, kXAt, Png::Pack(-2));
        QTest::newRow("an unknown disposal") << Patched(m_file, "fcTL", 1, kDisposalAt, "\3");
    }

    void refusesABrokenFile()
    {
        QFETCH(QByteArray, file);

        Source source(file);
        // The refusal has to come before any frame is read, so canRead() must already be false.
        QVERIFY(!source.reader.canRead());
        QVERIFY(source.reader.read().isNull());
    }

    void refusesEveryTruncation()
    {
        // Even a file that lacks just its last byte must give no frames, not the ones that are
        // still complete.
        for (int size = 0; size < m_file.size(); ++size)
            QVERIFY(Source(m_file.left(size)).ReadAll().isEmpty());
    }

    void stopsAtAFrameWithCorruptPixels()
    {
        // Offset 4 spares the sequence number, so the file looks sound until the second frame is
        // decompressed. The first frame is still delivered.
        Source source(Patched(m_file, "fdAT", 0, 4, "garbage"));
        QCOMPARE(source.ReadAll().size(), 1);
        QVERIFY(!source.reader.canRead());
    }

    void survivesMutatedChunks()
    {
        const Test::Warnings complaintsOfThePngReader;
        const Png::Chunks intact = Png::Split(m_file).value();
        QRandomGenerator random(7);
        for (int round = 0; round < 3000; ++round) {
            Png::Chunks chunks = intact;
            // The bound leaves out the last chunk, so the end marker is never altered or moved.
            const auto anyChunk = [&]() -> Png::Chunk& { return chunks[random.bounded(int(chunks.size()) - 1)]; };
            QByteArray& data = anyChunk().data;
            // Of eight rounds one swaps chunks, three keep the length of the altered chunk, three
            // may change it, and one damages the raw file, checksums included.
            if (round % 8 == 0)
                std::swap(anyChunk(), anyChunk());
            else if (round % 2 == 0) // Control chunks are read only if they keep their length.
                data = Test::Mutated(data, random).leftJustified(data.size(), '\0', true);
            else
                data = Test::Mutated(data, random);

            // Most files get valid checksums, or the damage would go no further than those.
            Source source(round % 8 == 1 ? Test::Mutated(m_file, random) : Png::Join(chunks));
            const QSize size = source.reader.size();
            // A damaged file may yield no frames, but any that do come must have the size
            // announced beforehand.
            for (const QImage& frame : source.ReadAll())
                QCOMPARE(frame.size(), size);
        }
    }

    void theSkinsSpinnersTurnAndServeAsStills()
    {
        const std::pair<QString, int> spinners[] = {
            {"loading.png", 20},        {"loading_small.png", 16},      {"blue-loading-small", 16},
            {"gery-loading-small", 16}, {"blue-loading-small.png", 20}, {"40_loading.png", 40},
            {"60_loading.png", 60},     {"80_loading.png", 80}};
        for (const auto& [name, side] : spinners) {
            const QString path = ":/Style/public/" + name;
            // Read as an ordinary PNG, the file has to give its first frame, for places that show
            // the spinner without moving it.
            const QImage still(path, "png");
            QCOMPARE(still.size(), QSize(side, side));

            // The format is given by name because some of these paths have no suffix.
            QMovie movie(path, "apng");
            QCOMPARE(movie.loopCount(), -1);
            movie.start();
            QCOMPARE(movie.currentImage(), Comparable(still));
            QVERIFY(movie.jumpToNextFrame());
            QVERIFY(movie.currentImage() != Comparable(still));
        }
        QVERIFY(Test::CountPixels(QImage(":/Style/public/80_loading.png"), Test::Token("brand-fg-1-normal")) > 100);
    }

private:
    /// Three frames with a palette, 20 ms each, played twice.
    QByteArray m_file;
};

YVGUI_TEST_MAIN(tst_Apng)

#include "tst_Apng.moc"
