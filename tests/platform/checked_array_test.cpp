#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/checked_array.h"

namespace {

TEST(CheckedArray, ArbitraryBoundsPerIndex)
{
    I32Array<2> a(ArrayBounds{1, 24}, ArrayBounds{-2, 3});
    EXPECT_EQ(a.lbound(1), 1);
    EXPECT_EQ(a.ubound(1), 24);
    EXPECT_EQ(a.lbound(2), -2);
    EXPECT_EQ(a.ubound(2), 3);
    EXPECT_EQ(a.size(), 24u * 6u);
    a.set(24, -2, 7);
    a.set(1, 3, 8);
    EXPECT_EQ(a.get(24, -2), 7);
    EXPECT_EQ(a.get(1, 3), 8);
    EXPECT_EQ(a.get(12, 0), 0);
}

struct OutCase {
    long i, j;
};

TEST(CheckedArray, OutOfBoundsStoreChangesNothingAndRaises9)
{
    I16Array<2> a(3, 4); // 0..3, 0..4
    for (long i = 0; i <= 3; ++i)
        for (long j = 0; j <= 4; ++j)
            a.set(i, j, static_cast<int16_t>(i * 10 + j));
    const auto before = a.raw();
    const OutCase outside[] = {{-1, 0}, {4, 0}, {0, 5}, {0, -1}, {100, 100}, {3, 5}};
    for (const auto& c : outside) {
        try {
            a.set(c.i, c.j, int16_t{99});
            ADD_FAILURE() << "no error for " << c.i << "," << c.j;
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.number, 9);
        }
        EXPECT_FALSE(a.store(c.i, c.j, int16_t{99}));
        EXPECT_EQ(a.raw(), before) << c.i << "," << c.j;
    }
}

TEST(CheckedArray, OutOfBoundsReadRaises9OrReadsZero)
{
    SglArray<1> f(ArrayBounds{1, 3});
    StrArray<3> s(2, 2, 2);
    s.set(1, 1, 1, "OPEN");
    EXPECT_THROW(f.get(0), RunTimeError);
    EXPECT_THROW(s.get(3, 0, 0), RunTimeError);
    EXPECT_EQ(f.value(0), 0.0f);
    EXPECT_EQ(s.value(0, 0, 3), "");
    EXPECT_EQ(s.value(1, 1, 1), "OPEN");
    EXPECT_FALSE(f.inBounds(4));
    EXPECT_TRUE(f.inBounds(3));
}

// A row along the last index is the elements one after another, and none
// when either end is outside the bounds or the row runs backwards.
TEST(CheckedArray, RowIsTheElementsOfTheLastIndexInOrder)
{
    I32Array<3> a(ArrayBounds{1, 2}, ArrayBounds{0, 2}, ArrayBounds{-1, 3});
    int32_t* row = a.row(0, 3, 2L, 1L);
    ASSERT_NE(row, nullptr);
    for (int k = 0; k < 4; ++k)
        row[k] = 10 + k;
    EXPECT_EQ(a.get(2, 1, -1), 0);
    EXPECT_EQ(a.get(2, 1, 0), 10);
    EXPECT_EQ(a.get(2, 1, 3), 13);
    EXPECT_EQ(a.get(2, 2, -1), 0);
    EXPECT_EQ(a.row(-1, -1, 1L, 0L), &a.ref(1, 0, -1));
    EXPECT_EQ(a.row(0, 4, 2L, 1L), nullptr);
    EXPECT_EQ(a.row(-2, 3, 2L, 1L), nullptr);
    EXPECT_EQ(a.row(2, 1, 2L, 1L), nullptr);
    EXPECT_EQ(a.row(0, 3, 3L, 1L), nullptr);
    EXPECT_EQ(a.row(0, 3, 2L, -1L), nullptr);
    StrArray<1> texts(ArrayBounds{1, 3});
    std::string* words = texts.row(1, 3);
    ASSERT_NE(words, nullptr);
    words[2] = "OPEN";
    EXPECT_EQ(texts.get(3), "OPEN");
}

// Texts are made at the first write: until then each reads empty, within
// the bounds, and a copy or a new dimension keeps to the same rules.
TEST(CheckedArray, TextsReadEmptyUntilWrittenWithinTheirBounds)
{
    StrArray<2> a(ArrayBounds{1, 3}, ArrayBounds{0, 4});
    EXPECT_EQ(a.size(), 15u);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a.get(3, 4), "");
    EXPECT_EQ(a.value(2, 2), "");
    EXPECT_THROW(a.get(4, 0), RunTimeError);
    EXPECT_FALSE(a.store(0, 0, std::string("no")));
    const StrArray<2> unwritten = a;
    a.set(2, 3, std::string("x"));
    a.ref(1, 1) += "y";
    EXPECT_EQ(a.get(2, 3), "x");
    EXPECT_EQ(a.get(1, 1), "y");
    EXPECT_EQ(a.get(3, 4), "");
    EXPECT_EQ(unwritten.get(2, 3), "");
    StrArray<2> unwrittenCopy = unwritten; // (texts are made for raw(), not in a const array)
    EXPECT_EQ(unwrittenCopy.raw(), std::vector<std::string>(15));
    EXPECT_EQ(unwritten.line(1), nullptr); // not made there
    ASSERT_EQ(a.raw().size(), 15u);
    EXPECT_EQ(a.raw()[1 * 5 + 3], "x"); // (2, 3): the last index runs fastest
    a.reset();
    EXPECT_EQ(a.get(2, 3), "");
    a.fill("z");
    EXPECT_EQ(a.value(3, 0), "z");
    a.dim(ArrayBounds{1, 2}, ArrayBounds{0, 1});
    EXPECT_EQ(a.size(), 4u);
    EXPECT_EQ(a.get(2, 1), "");
    EXPECT_THROW(a.get(2, 3), RunTimeError);
    a.erase();
    EXPECT_TRUE(a.empty());
    EXPECT_THROW(a.get(1, 0), RunTimeError);
}

TEST(CheckedArray, UndimensionedArrayHasNoElements)
{
    I32Array<1> a;
    EXPECT_THROW(a.get(0), RunTimeError);
    EXPECT_FALSE(a.store(0, 1));
    a.dim(5);
    a.set(5, 1);
    a.erase();
    EXPECT_THROW(a.get(5), RunTimeError);
}

TEST(CheckedArray, RedimClearsAndRefUpdatesInPlace)
{
    I32Array<1> a(ArrayBounds{0, 2});
    a.ref(1) += 5;
    a.ref(1) += 5;
    EXPECT_EQ(a.get(1), 10);
    a.dim(ArrayBounds{0, 2});
    EXPECT_EQ(a.get(1), 0);
    EXPECT_THROW(a.ref(3), RunTimeError);
}

// Small arrays reuse freed heap memory, large ones get memory of their own:
// at every size a new dimensioning reads 0 everywhere, and a copy keeps the
// values of its source.
TEST(CheckedArray, RedimOfNumbersReadsZeroAtEverySize)
{
    for (long upper : {0L, 7L, 4095L, 300000L}) {
        for (int round = 0; round < 3; ++round) {
            I16Array<2> a(ArrayBounds{1, 2}, ArrayBounds{0, upper});
            SglArray<1> f(upper);
            EXPECT_EQ(std::count(a.raw().begin(), a.raw().end(), int16_t{0}), 2 * (upper + 1)) << upper;
            EXPECT_EQ(std::count(f.raw().begin(), f.raw().end(), 0.0f), upper + 1) << upper;
            for (long j = 0; j <= upper; ++j) {
                a.set(1, j, int16_t{-7});
                a.set(2, j, static_cast<int16_t>(j % 1000));
                f.set(j, 2.5f);
            }
            const I16Array<2> copy = a;
            EXPECT_EQ(copy.raw(), a.raw());
            EXPECT_EQ(copy.get(2, upper), static_cast<int16_t>(upper % 1000));
            a.dim(ArrayBounds{1, 2}, ArrayBounds{0, upper});
            f.erase();
            f.dim(upper);
            EXPECT_EQ(std::count(a.raw().begin(), a.raw().end(), int16_t{0}), static_cast<long>(a.raw().size()))
                << upper;
            EXPECT_EQ(std::count(f.raw().begin(), f.raw().end(), 0.0f), static_cast<long>(f.raw().size())) << upper;
            EXPECT_EQ(copy.get(1, 0), -7);
        }
    }
}

// A copy made anew shares the elements until one side writes: every way of
// writing, on either side, leaves the other side as it was.
struct WriteCase {
    const char* name;
    std::function<void(I32Array<2>&)> write;
    int atOneTwo; // what the written side reads at (1, 2) after the write
};

class CheckedArrayCopy : public ::testing::TestWithParam<WriteCase> {};

TEST_P(CheckedArrayCopy, WritingEitherSideLeavesTheOtherAsItWas)
{
    for (bool writeCopy : {false, true}) {
        I32Array<2> original(ArrayBounds{1, 3}, ArrayBounds{0, 4});
        original.set(1, 2, 5);
        original.set(3, 4, 9);
        I32Array<2> copy = original;
        I32Array<2>& written = writeCopy ? copy : original;
        const I32Array<2>& kept = writeCopy ? original : copy;
        GetParam().write(written);
        EXPECT_EQ(kept.get(1, 2), 5) << GetParam().name << (writeCopy ? " (copy written)" : " (original written)");
        EXPECT_EQ(kept.get(3, 4), 9) << GetParam().name;
        EXPECT_EQ(kept.size(), 15u) << GetParam().name;
        if (written.inBounds(1, 2)) {
            EXPECT_EQ(written.get(1, 2), GetParam().atOneTwo) << GetParam().name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWrite, CheckedArrayCopy,
    ::testing::Values(WriteCase{"set", [](I32Array<2>& a) { a.set(1, 2, 7); }, 7},
                      WriteCase{"store", [](I32Array<2>& a) { a.store(1, 2, 7); }, 7},
                      WriteCase{"ref", [](I32Array<2>& a) { a.ref(1, 2) += 2; }, 7},
                      WriteCase{"row", [](I32Array<2>& a) { a.row(0, 4, 1)[2] = 7; }, 7},
                      WriteCase{"fill", [](I32Array<2>& a) { a.fill(7); }, 7},
                      WriteCase{"reset", [](I32Array<2>& a) { a.reset(); }, 0},
                      WriteCase{"dim", [](I32Array<2>& a) { a.dim(ArrayBounds{1, 3}, ArrayBounds{0, 4}); }, 0},
                      WriteCase{"erase", [](I32Array<2>& a) { a.erase(); }, 0},
                      WriteCase{"assigned", [](I32Array<2>& a) {
                          I32Array<2> other(ArrayBounds{1, 3}, ArrayBounds{0, 4});
                          other.set(1, 2, 7);
                          a = other;
                      }, 7},
                      WriteCase{"moved", [](I32Array<2>& a) { a = I32Array<2>(ArrayBounds{1, 3}, ArrayBounds{0, 4}); }, 0}),
    [](const ::testing::TestParamInfo<WriteCase>& i) { return std::string(i.param.name); });

// An array of numbers knows while it is all 0 as dimensioned: every way of
// writing ends that, a reset or a new dimension starts it again, and a copy
// takes it with the elements. A copy that shares all-0 elements and writes
// first reads its own write and 0 everywhere else, the original still 0.
TEST(CheckedArray, KnowsWhileItIsAllZeroAsDimensioned)
{
    struct Case {
        const char* name;
        std::function<void(I32Array<2>&)> write;
        bool zeroAfter;
    };
    const std::vector<Case> cases{
        {"set", [](I32Array<2>& a) { a.set(1, 2, 7); }, false},
        {"store", [](I32Array<2>& a) { a.store(1, 2, 7); }, false},
        {"ref", [](I32Array<2>& a) { a.ref(1, 2) += 7; }, false},
        {"row", [](I32Array<2>& a) { a.row(0, 4, 1)[2] = 7; }, false},
        {"fill", [](I32Array<2>& a) { a.fill(7); }, false},
        {"set then reset", [](I32Array<2>& a) { a.set(1, 2, 7); a.reset(); }, true},
        {"set then dim", [](I32Array<2>& a) { a.set(1, 2, 7); a.dim(ArrayBounds{1, 3}, ArrayBounds{0, 4}); }, true},
        {"a written array assigned", [](I32Array<2>& a) {
             I32Array<2> other(ArrayBounds{1, 3}, ArrayBounds{0, 4});
             other.set(1, 2, 7);
             a = other;
         }, false},
        {"an all-0 array assigned", [](I32Array<2>& a) { a = I32Array<2>(ArrayBounds{1, 3}, ArrayBounds{0, 4}); }, true},
    };
    for (const Case& c : cases) {
        for (bool shared : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (shared ? ", elements shared" : ""));
            I32Array<2> a(ArrayBounds{1, 3}, ArrayBounds{0, 4});
            EXPECT_TRUE(a.knownZero());
            std::optional<I32Array<2>> copy;
            if (shared)
                copy.emplace(a);
            c.write(a);
            EXPECT_EQ(a.knownZero(), c.zeroAfter);
            EXPECT_EQ(a.get(1, 2), c.zeroAfter ? 0 : 7);
            EXPECT_EQ(a.get(3, 4), c.name == std::string("fill") ? 7 : 0);
            if (copy) {
                EXPECT_TRUE(copy->knownZero());
                EXPECT_EQ(copy->get(1, 2), 0);
                EXPECT_EQ(copy->get(3, 4), 0);
            }
        }
    }
    I32Array<1> never;
    EXPECT_FALSE(never.knownZero()); // nothing known of an array never dimensioned
}

// An all-0 array assigned over another all-0 array of as many elements
// keeps that one's storage and copies nothing; over written elements, or
// of another size, it writes zeros as any assignment writes its elements.
TEST(CheckedArray, AssigningAllZeroElementsWritesOnlyWhereSomethingWasWritten)
{
    I16Array<1> zero(9), into(9);
    const int16_t* before = into.line();
    into = zero;
    EXPECT_EQ(into.line(), before);
    EXPECT_TRUE(into.knownZero());
    into.set(3, int16_t{4});
    into = zero;
    EXPECT_EQ(into.get(3), 0);
    EXPECT_TRUE(into.knownZero());
    I16Array<1> longer(12);
    longer.set(11, int16_t{5});
    longer.reset();
    into.set(2, int16_t{1});
    longer = into;
    EXPECT_FALSE(longer.knownZero());
    EXPECT_EQ(longer.size(), 10u);
    EXPECT_EQ(longer.get(2), 1);
    into = I16Array<1>(11);
    longer = into;
    EXPECT_EQ(longer.size(), 12u);
    EXPECT_EQ(longer.get(2), 0);
    EXPECT_TRUE(longer.knownZero());
}

// Texts are made in storage order up to the last one written; those past it
// read empty. The ones made stay where they are as more are made, so a
// reference to one may be read while another is written.
TEST(CheckedArray, TextsAreMadeAsFarAsWritten)
{
    StrArray<2> a(ArrayBounds{0, 3}, ArrayBounds{0, 4});
    a.set(1, 2, std::string("x"));
    EXPECT_EQ(a.get(1, 2), "x");
    EXPECT_EQ(a.get(1, 3), "");
    EXPECT_EQ(a.get(3, 4), "");
    ASSERT_NE(a.line(0), nullptr); // made whole, every element empty
    EXPECT_EQ(a.line(0)[4], "");
    EXPECT_EQ(a.line(1), nullptr); // made only up to (1, 2)
    EXPECT_EQ(a.line(2), nullptr);
    const std::string* first = &a.get(0, 0);
    a.ref(3, 0) = a.get(1, 2); // read from the elements made, written past them
    EXPECT_EQ(&a.get(0, 0), first);
    EXPECT_EQ(a.get(3, 0), "x");
    EXPECT_EQ(a.get(2, 4), "");
    std::string* row = a.row(0, 4, 3L);
    ASSERT_NE(row, nullptr);
    row[4] = "end";
    EXPECT_EQ(a.get(3, 4), "end");
    EXPECT_EQ(&a.get(0, 0), first);

    // a copy of elements made in part: either side writes past them alone
    StrArray<1> names(ArrayBounds{1, 6});
    names.set(2, std::string("Able"));
    StrArray<1> copy = names;
    copy.set(5, std::string("Baker"));
    names.set(4, std::string("Charlie"));
    EXPECT_EQ(copy.get(2), "Able");
    EXPECT_EQ(copy.get(4), "");
    EXPECT_EQ(names.get(5), "");
    EXPECT_EQ(names.get(4), "Charlie");
    const std::string* copyFirst = &copy.get(1);
    copy.ref(6) = copy.get(5); // the copy's own elements have room for every one
    EXPECT_EQ(&copy.get(1), copyFirst);
    EXPECT_EQ(copy.get(6), "Baker");

    // assigned over elements held alone, then written past the assigned ones
    StrArray<1> into(ArrayBounds{1, 6});
    into.set(1, std::string("Dog"));
    StrArray<1> few(ArrayBounds{1, 6});
    few.set(1, std::string("Easy"));
    few.set(2, std::string("Fox"));
    into = few;
    const std::string* intoFirst = &into.get(1);
    into.ref(6) = into.get(2);
    EXPECT_EQ(&into.get(1), intoFirst);
    EXPECT_EQ(into.get(1), "Easy");
    EXPECT_EQ(into.get(6), "Fox");
    EXPECT_EQ(few.get(6), "");

    // every element when the whole is asked for; none after a reset of a shared copy
    StrArray<1> whole = names;
    ASSERT_EQ(whole.raw().size(), 6u);
    EXPECT_EQ(whole.raw()[1], "Able");
    EXPECT_EQ(whole.raw()[5], "");
    StrArray<1> shared = names;
    shared.reset();
    EXPECT_EQ(shared.get(2), "");
    EXPECT_EQ(shared.line(), nullptr);
    EXPECT_EQ(names.get(2), "Able");
}

TEST(CheckedArray, CopiesOfTextsShareUntilWritten)
{
    StrArray<1> names(3);
    names.set(1, std::string("Able"));
    StrArray<1> copy = names;
    StrArray<1> copyOfEmpty = StrArray<1>(2);
    StrArray<1> emptyCopy = copyOfEmpty;
    copy.set(1, std::string("Baker"));
    names.ref(2) = "Charlie";
    emptyCopy.set(0, std::string("Dog"));
    EXPECT_EQ(names.get(1), "Able");
    EXPECT_EQ(copy.get(1), "Baker");
    EXPECT_EQ(copy.get(2), "");
    EXPECT_EQ(names.get(2), "Charlie");
    EXPECT_EQ(copyOfEmpty.get(0), "");
    EXPECT_EQ(emptyCopy.get(0), "Dog");
}

// An assignment into an array that holds its elements alone writes over
// them; into one whose elements a copy shares, it leaves that copy alone.
TEST(CheckedArray, AssignmentKeepsOwnStorageAndSparesASharingCopy)
{
    I16Array<1> from(9), into(9);
    from.set(3, int16_t{4});
    const int16_t* before = into.line();
    into = from;
    EXPECT_EQ(into.line(), before); // written over in place
    EXPECT_EQ(into.get(3), 4);
    const I16Array<1> snapshot = into;
    from.set(3, int16_t{6});
    into = from;
    into.set(4, int16_t{1});
    EXPECT_EQ(snapshot.get(3), 4);
    EXPECT_EQ(snapshot.get(4), 0);
    EXPECT_EQ(into.get(3), 6);
    EXPECT_EQ(from.get(4), 0);
}

TEST(CheckedArray, LineIsTheLastIndexOfTheOthers)
{
    I16Array<3> a(ArrayBounds{0, 2}, ArrayBounds{1, 4}, ArrayBounds{-1, 5});
    a.set(2, 3, -1, int16_t{11});
    a.set(2, 3, 5, int16_t{12});
    const int16_t* l = a.line(2, 3);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l[0], 11);
    EXPECT_EQ(l[6], 12);
    EXPECT_EQ(a.line(3, 3), nullptr);
    EXPECT_EQ(a.line(2, 0), nullptr);
    EXPECT_EQ(StrArray<2>(2, 2).line(1), nullptr); // texts not made yet
}

// An element whose copy lets go of the array's other holder (as a worker's
// snapshot may be let go at any moment): an element stored from the array's
// own shared elements is read before the array takes elements of its own,
// and so before the shared ones are freed.
struct LetGoOnCopy {
    std::string text;
    static inline std::function<void()> onCopy;
    LetGoOnCopy() = default;
    explicit LetGoOnCopy(std::string t) : text(std::move(t)) {}
    LetGoOnCopy(const LetGoOnCopy& o) : text(o.text)
    {
        if (auto f = std::exchange(onCopy, nullptr))
            f();
    }
    LetGoOnCopy& operator=(const LetGoOnCopy&) = default;
    LetGoOnCopy(LetGoOnCopy&&) noexcept = default;
    LetGoOnCopy& operator=(LetGoOnCopy&&) noexcept = default;
};

TEST(CheckedArray, StoringItsOwnSharedElementReadsItBeforeLettingGo)
{
    const std::string kept(64, 'k'); // longer than a string holds in itself
    for (bool viaStore : {false, true}) {
        CheckedArray<LetGoOnCopy, 1> a(3);
        for (long i = 0; i <= 3; ++i)
            a.set(i, LetGoOnCopy(kept + std::to_string(i)));
        auto other = std::make_unique<CheckedArray<LetGoOnCopy, 1>>(a);
        LetGoOnCopy::onCopy = [&other] { other.reset(); };
        if (viaStore)
            EXPECT_TRUE(a.store(0, a.get(2)));
        else
            a.set(0, a.get(2));
        EXPECT_EQ(other, nullptr);
        EXPECT_EQ(a.get(0).text, kept + "2");
        EXPECT_EQ(a.get(2).text, kept + "2");
        EXPECT_EQ(a.get(3).text, kept + "3");
    }
}

// The same with the other holder a snapshot let go on another thread while
// this one stores from the array's own elements.
TEST(CheckedArray, StoringItsOwnElementWhileASnapshotIsLetGoElsewhere)
{
    StrArray<1> names(63);
    for (long i = 0; i <= 63; ++i)
        names.set(i, std::string(40, 'a') + std::to_string(i));
    for (int round = 0; round < 200; ++round) {
        auto snapshot = std::make_unique<StrArray<1>>(names);
        std::thread worker([s = std::move(snapshot)]() mutable { s.reset(); });
        const long to = round % 64, from = (round * 7 + 3) % 64;
        const std::string expected = names.get(from);
        names.set(to, names.get(from));
        worker.join();
        EXPECT_EQ(names.get(to), expected) << round;
    }
}

// A copy read on another thread while the original is written on this one
// reads the elements as they were when it was made.
TEST(CheckedArray, CopyReadElsewhereWhileTheOriginalIsWritten)
{
    I32Array<1> values(4095);
    for (long i = 0; i <= 4095; ++i)
        values.set(i, static_cast<int32_t>(i));
    for (int round = 0; round < 20; ++round) {
        const I32Array<1> snapshot = values;
        long long sum = -1;
        std::thread reader([&snapshot, &sum] {
            long long s = 0;
            for (int pass = 0; pass < 50; ++pass)
                for (long i = 0; i <= 4095; ++i)
                    s += snapshot.get(i);
            sum = s;
        });
        for (long i = 0; i <= 4095; ++i)
            values.ref(i) += 1;
        reader.join();
        EXPECT_EQ(sum, 50LL * (4095LL * 4096LL / 2 + 4096LL * round)) << round;
    }
}

} // namespace
