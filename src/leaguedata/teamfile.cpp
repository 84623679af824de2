#include "leaguedata/teamfile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "leaguedata/formats/lines.h"
#include "leaguedata/formats/teamfile_layout.h"
#include "platform/runtime_error.h"
#include "platform/textvalue.h"

using teamfile_detail::teamFileBody;

namespace {

template <class A, class... I>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const A&>().value(std::declval<I>()...))>;

// ---- Writing -----------------------------------------------------------------

class TeamWriter {
public:
    TeamWriter(LineWriter& out, TeamFileTrace& trace) : out_(out), trace_(trace) {}

    void section(int n)
    {
        trace_.section = n;
        trace_.sectionLine = 0;
    }

    template <class T>
    void num(const T& v)
    {
        at();
        put(v);
    }
    template <class A, class... I>
    void num(const A& a, I... idx)
    {
        at(idx...);
        put(a.get(idx...));
    }
    template <class T>
    void size(const T& v)
    {
        num(v);
    }
    template <class A, class... I>
    void size(const A& a, I... idx)
    {
        num(a, idx...);
    }
    void field(const std::string& s) { text(s); }
    template <class A, class... I>
    void field(const A& a, I... idx)
    {
        at(idx...);
        out_.line(a.get(idx...));
    }
    void line(const std::string& s) { text(s); }
    template <class A, class... I>
    void line(const A& a, I... idx)
    {
        field(a, idx...);
    }
    void blank() { text(""); }
    void reserved()
    {
        at();
        put(int16_t{0});
    }

    void text(std::string_view s)
    {
        at();
        out_.line(s);
    }

private:
    template <class... I>
    void at(I... idx)
    {
        ++trace_.line;
        ++trace_.sectionLine;
        const long ix[] = {static_cast<long>(idx)..., 0L, 0L, 0L, 0L};
        for (int i = 0; i < 4; ++i)
            trace_.index[i] = ix[i];
    }
    template <class T>
    void put(T v)
    {
        if constexpr (std::is_same_v<T, float>)
            out_.single(v);
        else
            out_.number(static_cast<long long>(v));
    }

    LineWriter& out_;
    TeamFileTrace& trace_;
};

// ---- Reading -----------------------------------------------------------------

// What a read replaced, element by element, so that a refused file can be
// undone without keeping a copy of the whole league aside: numbers keep their
// old bytes, texts their old strings (swapped out, never copied). Undone in
// the reverse order, so an element replaced twice gets its first value back.
// The log keeps its storage from one read to the next, the texts' buffers
// with it: an old text swapped out leaves the element the buffer of a text
// let go before, which the new text is then written into.
class UndoLog {
public:
    template <class T>
    void keep(T& at)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            if (textsUsed_ == texts_.size())
                texts_.emplace_back();
            texts_[textsUsed_++].swap(at);
            entries_.push_back(Entry{&at, {}, 0});
        } else {
            static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(Entry::old) && sizeof(T) > 0);
            Entry e{&at, {}, sizeof(T)};
            std::memcpy(e.old, &at, sizeof(T));
            entries_.push_back(e);
        }
    }

    // Nothing kept: the old texts are let go (their buffers stay for the
    // next read).
    void clear()
    {
        entries_.clear();
        for (size_t i = 0; i < textsUsed_; ++i)
            texts_[i].clear();
        textsUsed_ = 0;
    }

    // Room for as many replaced elements as a file of `lines` lines can
    // replace (a value a line), set aside at once: the log does not grow
    // by copies of itself, each into fresh pages, as a read goes on (the
    // pages of the room not written stay untouched).
    void reserve(size_t lines) { entries_.reserve(lines); }

    void undo()
    {
        for (size_t i = entries_.size(); i-- > 0;) {
            const Entry& e = entries_[i];
            if (e.size != 0)
                std::memcpy(e.at, e.old, e.size);
            else
                static_cast<std::string*>(e.at)->swap(texts_[--textsUsed_]);
        }
        clear();
    }

private:
    struct Entry {
        void* at;
        unsigned char old[8];
        size_t size; // 0: a text, its old value the last of texts_ not yet given back
    };
    std::vector<Entry> entries_;
    std::vector<std::string> texts_;
    size_t textsUsed_ = 0;
};

class TeamReader {
public:
    TeamReader(LineReader& in, std::string* problem, UndoLog& undo) : in_(in), problem_(problem), undo_(undo) {}

    void section(int) {}

    template <class T>
    void num(T& v)
    {
        put(v, read<T>());
    }
    template <class A, class... I>
    void num(A& a, I... idx)
    {
        using T = ElementOf<A, I...>;
        T v = read<T>();
        put(a.ref(idx...), v);
    }
    // The numbers a(idx..., lo) .. a(idx..., hi), a line each: a row within
    // the bounds is found once and taken element by element as num takes
    // them; any other (a bound crossed) goes element by element through num,
    // which fails where it is crossed.
    template <class A, class... I>
    void numRow(A& a, long lo, long hi, I... idx)
    {
        using T = ElementOf<A, I..., long>;
        if (T* row = a.row(lo, hi, idx...)) {
            for (long k = 0; k <= hi - lo; ++k) {
                T v = read<T>();
                put(row[k], v);
            }
            return;
        }
        for (long k = lo; k <= hi; ++k)
            num(a, idx..., k);
    }
    // An element replaced (also outside the line order, by the reader's
    // caller): an element that already holds the value read is left as it is
    // (a file read again over the arrays it was written from replaces
    // nothing); any other is logged, then replaced.
    template <class T>
    void put(T& at, const T& v)
    {
        if constexpr (std::is_same_v<T, std::string>) {
            putText(at, v);
        } else {
            if (std::memcmp(&at, &v, sizeof(T)) == 0) // bit for bit: a -0 replaces a 0
                return;
            undo_.keep(at);
            at = v;
        }
    }
    template <class T>
    void size(T& v)
    {
        num(v);
    }
    template <class A, class... I>
    void size(A& a, I... idx)
    {
        num(a, idx...);
    }
    void field(std::string& s) { putText(s, fieldOf(in_.nextLine())); }
    template <class A, class... I>
    void field(A& a, I... idx)
    {
        const std::string_view v = fieldOf(in_.nextLine());
        putText(a.ref(idx...), v);
    }
    void line(std::string& s) { putText(s, in_.nextLine()); }
    template <class A, class... I>
    void line(A& a, I... idx)
    {
        const std::string_view v = in_.nextLine();
        putText(a.ref(idx...), v);
    }
    void blank() { in_.nextLine(); }
    void reserved() { in_.nextLine(); }

    // The file is damaged: run-time error 62, as for a file cut short.
    [[noreturn]] void damaged(const std::string& what)
    {
        if (problem_)
            *problem_ = what;
        raiseError(kErrInputPastEnd);
    }

    void putText(std::string& at, std::string_view v)
    {
        if (at == v)
            return;
        undo_.keep(at);
        at.assign(v);
    }

private:
    // The input field of a line (formats::fieldOfLine): a part of the line
    // itself, or, when characters are dropped from it, made in field_.
    std::string_view fieldOf(std::string_view line) { return formats::fieldOfLineView(line, field_); }

    template <class T>
    T read()
    {
        // nearly every line: a whole number in print form, checked, read and
        // passed in one pass (a number on the file's last line is left to
        // the general path below, which refuses it)
        long long whole;
        if (in_.nextPrintedWhole(whole))
            return formats::wholeAs<T>(whole);
        return readOther<T>();
    }
    // Any other line where a number belongs (kept out of the inlined path).
    template <class T>
    [[gnu::noinline]] T readOther()
    {
        // a damaged value is refused, never read as part of a number
        const std::string_view ln = in_.nextLine();
        // a number on the file's last line was cut there: the tag must follow it
        if (in_.atEnd())
            damaged("the file is cut short");
        long long whole;
        if (formats::printedWhole(ln, whole))
            return formats::wholeAs<T>(whole);
        // the singles: a number with a point
        if (double decimal; formats::printedDecimal(ln, decimal))
            return formats::numberAs<T>(decimal);
        if (!formats::isPrintedNumber(ln))
            damaged("line " + std::to_string(in_.lineNumber()) + " is not a number");
        return formats::numberLine<T>(ln);
    }

    LineReader& in_;
    std::string* problem_;
    UndoLog& undo_;
    std::string field_;
};

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// ---- Version header ---------------------------------------------------------------

int colonFieldCount(std::string_view text) { return countMarker(text, ":") + 1; }

std::string teamFileVersionHeader(const std::string& versionInfo)
{
    if (colonFieldCount(versionInfo) != 6)
        return {};
    // the text up to the fifth colon holds the first five fields
    size_t at = 0;
    for (int k = 0; k < 5; ++k)
        at = versionInfo.find(':', at) + 1;
    return versionInfo.substr(0, at) + std::to_string(kTeamFileBuild);
}

int lineupWidthOf(const std::string& header)
{
    size_t at = 0;
    for (int k = 0; k < 5; ++k) {
        at = header.find(':', at);
        if (at == std::string::npos)
            return 8;
        ++at;
    }
    return valText(std::string_view(header).substr(at)) >= 4 ? 9 : 8;
}

// ---- Writer preparation -------------------------------------------------------------

std::string normalisedCustomSlotText(std::string text)
{
    for (size_t at = text.find('['); at != std::string::npos && at > 0; at = text.find('[')) {
        // "[" beyond the first character means at least two characters
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

void normaliseCustomSlotTexts(LeagueData& d)
{
    for (long s = 0; s <= d.brLimit; ++s)
        d.gCustomBatterSlot.set(s, normalisedCustomSlotText(d.gCustomBatterSlot.get(s)));
    for (long s = 0; s <= d.prLimit; ++s)
        d.gCustomPitcherSlot.set(s, normalisedCustomSlotText(d.gCustomPitcherSlot.get(s)));
}

std::string slotTagFor(int enabled, int condition, int stealFrequency)
{
    if (enabled != 1)
        return "N";
    std::string tag = "Y";
    if (condition >= 1 && condition <= 4)
        tag += "/" + std::to_string(condition) + "/";
    char digits[16];
    if (stealFrequency < 0)
        std::snprintf(digits, sizeof digits, "-%03d", -stealFrequency);
    else
        std::snprintf(digits, sizeof digits, "%03d", stealFrequency);
    tag += digits;
    std::string out;
    for (char c : tag)
        if (c != ' ')
            out += c;
    return out;
}

void rebuildSlotTags(LeagueData& d)
{
    for (long s = 0; s <= d.brLimit; ++s)
        d.gSlotTag.set(s, slotTagFor(d.gRosterSubEnabled.get(s), d.gRosterSubCondition.get(s),
                                     d.gRosterStealFrequency.get(s)));
}

// ---- Writing ------------------------------------------------------------------------

const char* teamFileStage(int section)
{
    if (section <= 16)
        return "Writing header";
    if (section <= 51)
        return "Writing team info";
    return "Writing stats";
}

std::string teamFileBytes(const LeagueData& d, const std::string& header, TeamFileTrace* trace)
{
    TeamFileTrace local;
    TeamFileTrace& tr = trace ? *trace : local;
    tr = TeamFileTrace{};
    LineWriter out;
    out.reserve(size_t{1} << 16);
    TeamWriter w(out, tr);
    w.section(1);
    w.field(d.gPacketId);
    w.section(2);
    w.field(d.gSimDate);
    w.section(3);
    w.num(d.gTodayIndex);
    w.section(4);
    w.line(header);
    teamFileBody(w, d, static_cast<long>(d.gMyTeam), lineupWidthOf(header));
    w.section(69);
    w.text(kIntegrityTag);
    return out.take();
}

long long teamFileLineCount(int n, int brLimit, int prLimit, int teams, int rotationDepth)
{
    return 968LL + 34LL * n + 98LL * (brLimit + 1) + 73LL * (prLimit + 1) + 24LL * teams +
           (rotationDepth > 0 ? rotationDepth : 0);
}

// ---- Reading ------------------------------------------------------------------------

namespace {

TeamFileRead readTeamFileLines(LineReader& in, TeamReader& r, LeagueData& d)
{
    r.field(d.gPacketId);
    r.field(d.gSimDate);
    r.num(d.gTodayIndex);
    const std::string_view header = in.nextLine();
    if (colonFieldCount(header) != 6)
        return TeamFileRead::BadVersionHeader;
    r.putText(d.gVersionHeader, header);

    const int n = lineupWidthOf(d.gVersionHeader);
    if (n == 8) {
        // rows of an older build hold eight pairs: the ninth is left empty
        for (long p = 0; p <= 12; ++p) {
            r.put(d.gLineupPlanSlot.ref(p, 9L), ElementOf<decltype(d.gLineupPlanSlot), long, long>(-1));
            r.put(d.gLineupPlanPos.ref(p, 9L), ElementOf<decltype(d.gLineupPlanPos), long, long>(0));
        }
        for (long c = 1; c <= 4; ++c) {
            r.put(d.gLineupSlot.ref(c, 9L), ElementOf<decltype(d.gLineupSlot), long, long>(-1));
            r.put(d.gLineupPos.ref(c, 9L), ElementOf<decltype(d.gLineupPos), long, long>(0));
        }
    }
    teamFileBody(r, d, static_cast<long>(d.gMyTeam), n);
    // the tag closes the file exactly where the counts read say it ends: a
    // line lost, added or split anywhere shows here
    if (in.nextLine() != kIntegrityTag)
        r.damaged("line " + std::to_string(in.lineNumber()) + " is not the integrity tag");
    if (!in.atEnd())
        r.damaged("the last line is not the integrity tag");
    const long long expected =
        teamFileLineCount(n, d.brLimit, d.prLimit, d.gNumTeams, d.gRotationSize.get(d.gMyTeam));
    if (in.lineNumber() != expected)
        r.damaged("the file has " + std::to_string(in.lineNumber()) + " lines where its counts make " +
                  std::to_string(expected));
    postProcessTeamRead(d);
    return TeamFileRead::Read;
}

} // namespace

TeamFileRead parseTeamFile(std::string_view bytes, LeagueData& d, std::string* problem)
{
    if (problem)
        problem->clear();
    LineReader in(bytes);
    // the log keeps its storage from one read to the next (a read replaces
    // some five thousand elements)
    thread_local UndoLog undo;
    undo.clear();
    undo.reserve(bytes.size() / 2 + 1); // the most lines: a line is at least its CR LF
    struct Forget {
        UndoLog& log;
        ~Forget() { log.clear(); } // the old texts are let go once the read is over
    } forget{undo};
    TeamReader r(in, problem, undo);
    try {
        const TeamFileRead read = readTeamFileLines(in, r, d);
        if (read != TeamFileRead::Read)
            undo.undo();
        return read;
    } catch (const RunTimeError& e) {
        undo.undo();
        if (problem && problem->empty())
            *problem = e.number == kErrInputPastEnd ? "the file is cut short"
                                                     : "run-time error " + std::to_string(e.number) + " while reading";
        throw;
    } catch (...) {
        undo.undo();
        throw;
    }
}

SlotTagValues slotTagValues(std::string_view tag)
{
    SlotTagValues v;
    v.enabled = !tag.empty() && tag[0] == 'Y' ? 1 : 0;
    // the condition stands between two slashes ("Y/2/050"); a tag without
    // them ("Y020") carries none, whatever its third character
    if (tag.size() >= 4 && tag[1] == '/' && tag[3] == '/' && tag[2] >= '1' && tag[2] <= '4')
        v.condition = tag[2] - '0';
    std::string_view last3 = tag.size() > 3 ? tag.substr(tag.size() - 3) : tag;
    if (!last3.empty() && isAsciiDigit(last3[0]))
        v.stealFrequency = toInt32(valText(last3));
    return v;
}

void postProcessTeamRead(LeagueData& d)
{
    const long me = d.gMyTeam;
    for (long s = 0; s <= d.brLimit; ++s) {
        const std::string& name = d.gBatterName.get(me, s);
        if (name != kOpenSlotName) {
            int32_t& pool = d.gBatterPool.ref(me, s);
            if (pool < 6 || pool > 12)
                pool = 12;
        }
    }
    for (long s = 0; s <= d.prLimit; ++s) {
        const std::string& name = d.gPitcherName.get(me, s);
        if (name != kOpenSlotName) {
            int32_t& pool = d.gPitcherPool.ref(me, s);
            if (pool < 1 || pool > 4)
                pool = 4;
            d.gRosterPitcherStartOk.set(s, d.gRosterPitcherTable.get(s, 5L));
        }
    }
    for (long s = 0; s <= d.brLimit; ++s)
        d.gBatterMark.set(me, s, isCareerName(d.gBatterName.get(me, s)) ? "C" : "");
    for (long s = 0; s <= d.prLimit; ++s)
        d.gPitcherMark.set(me, s, isCareerName(d.gPitcherName.get(me, s)) ? "C" : "");

    // dimensioned anew, every element 0: arrays already of these bounds are
    // cleared in their storage
    auto redim = [](auto& a) {
        if (a.size() == static_cast<size_t>(kBatterSlotBound) + 1 && a.lbound() == 0 && a.ubound() == kBatterSlotBound)
            a.reset();
        else
            a.dim(kBatterSlotBound);
    };
    redim(d.gRosterStealFrequency);
    redim(d.gRosterSubEnabled);
    redim(d.gRosterSubCondition);
    for (long s = 0; s <= d.brLimit; ++s) {
        SlotTagValues v = slotTagValues(d.gSlotTag.get(s));
        d.gRosterSubEnabled.set(s, static_cast<int16_t>(v.enabled));
        d.gRosterSubCondition.set(s, static_cast<int16_t>(v.condition));
        d.gRosterStealFrequency.set(s, toInt16(v.stealFrequency));
    }
    if (d.gSuppAccount < 0)
        d.gSuppAccount = 0;
}
