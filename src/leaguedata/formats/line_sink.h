#pragma once
// What a layout asks of its line sink, the writer's or the reader's: it is
// told for every line which element the line holds and how it is kept.
//   io.num(x) / io.num(a, i...)      a number in print form (the element's kind)
//   io.field(x) / io.field(a, i...)  a text read back as one input field
//   io.line(x) / io.line(a, i...)    a text read back as the whole line
//   io.reserved()                    a number written 0 and dropped on reading
// and, where a sink offers them:
//   io.numRow(a, lo, hi, i...)  the numbers a(i..., lo) .. a(i..., hi), a line
//                               each, as io.num would take them
//   io.size(x) / io.size(a, i...)  a count that later loops run to, a number
//                               (for a sink that treats such lines apart)
//   io.section(n)               section n of the file begins (diagnostics)
//   io.stop(s)                  true when a loop over slots can end early
// The helpers below give every sink the optional ones. D is LeagueData for a
// reader and const LeagueData for a writer.

namespace formats {

// A run of numbers along the last index; a sink without a numRow of its own
// is given them one by one.
template <class Io, class A, class... I>
void numRow(Io& io, A& a, long lo, long hi, I... idx)
{
    if constexpr (requires { io.numRow(a, lo, hi, idx...); }) {
        io.numRow(a, lo, hi, idx...);
    } else {
        for (long k = lo; k <= hi; ++k)
            io.num(a, idx..., k);
    }
}

// A count that later loops run to: io.size where the sink has it, else a
// number like any other.
template <class Io, class X>
void countLine(Io& io, X& x)
{
    if constexpr (requires { io.size(x); })
        io.size(x);
    else
        io.num(x);
}

// Section n begins, for a sink that keeps track of sections.
template <class Io>
void section(Io& io, int n)
{
    if constexpr (requires { io.section(n); })
        io.section(n);
}

// A loop over slots may end at slot s (the lenient stat cluster reader past
// the end of its bytes); never for a sink without a stop.
template <class Io>
bool stopAt(Io& io, long long s)
{
    if constexpr (requires { io.stop(s); })
        return io.stop(s);
    else
        return false;
}

} // namespace formats
