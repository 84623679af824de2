#pragma once
// The program's global arrays: every index is checked against the bounds the
// array was dimensioned with (any lower and upper bound per index, 1 to 3
// indexes). An index outside the bounds never touches memory.
//
// How "reads 0, stores nothing, raises 9" maps onto exceptions:
//   get(i, ...)         reads the element; outside the bounds raises run-time
//                       error 9 (RunTimeError). The routine's error trap then
//                       reports it and returns its default, as a trapped read
//                       of the program does.
//   set(i, ..., v)      stores the element; outside the bounds stores nothing
//                       and raises run-time error 9.
//   ref(i, ...)         a reference for in-place updates; raises 9 outside.
//   value(i, ...)       reads the element, or 0 / empty text outside the
//                       bounds, without raising: for code that runs without an
//                       error trap and goes on after a failed read.
//   store(i, ..., v)    stores and returns true, or stores nothing and returns
//                       false outside the bounds, without raising.
// An array that was never dimensioned (or erased) has no elements: every
// index is outside.
//
// Arrays of numbers take zeroed memory (below). Arrays of texts and other
// elements are made as far as they are written: every element past the last
// one made reads empty, and dimensioning costs nothing (most of them stay
// empty until a league is opened). Their storage is set aside for every
// element at the first write, and the elements are made in storage order up
// to the one written: an array written only in its first rows (a league of
// fewer teams than the arrays hold) never touches the memory of the rest.
//
// A copy made anew (the copy constructor: a worker's snapshot of the
// league) shares the elements of the array it copies until either of the two
// writes: the one that writes first takes a copy of its own then (one block
// for numbers), and the other keeps the elements it had. So a snapshot of
// arrays that do not change while it lives costs no copy of their elements.
// A copy assigned into an array that holds elements of its own writes over
// them (keeping that storage); one assigned into an array whose elements are
// shared shares the copied array's.
//
// An array of numbers knows while its elements are all 0 as it was
// dimensioned (or reset): nothing has been written since. Copying such an
// array over another one in that state, or taking a copy of its shared
// elements to write, then reads and writes nothing: the zeroed memory is the
// copy. (The league's arrays are in that state until a league is opened: the
// first import of a session copies a great many of them.) Elements are read as they lie either way;
// a reference or pointer taken for writing (ref, row) is for writing at
// once, not to be kept past a copy of the array.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime_error.h"

struct ArrayBounds {
    long lower = 0;
    long upper = -1; // inclusive; upper < lower means no elements
    long count() const { return upper >= lower ? upper - lower + 1 : 0; }
};

// Storage for arrays of numbers: the memory comes zeroed from the system and
// a new element is left as it is, so that a large array costs nothing until
// it is written (the league's arrays are dimensioned at start-up and most of
// them stay 0 until a league is opened). A block of 16 KB or more is mapped
// on its own: the heap would clear it, touching every page, where fresh
// pages of the system are zero already.
// Element types whose default value is all zero bytes: their new elements
// are the zeroed memory itself, nothing is written. A plain struct of numbers
// may join (an aggregate, so that the zeroed memory is one).
template <typename T> struct ZeroedByDefault : std::is_arithmetic<T> {};

void* zeroedBlock(size_t bytes);
void freeZeroedBlock(void* p, size_t bytes) noexcept;

template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    using is_always_equal = std::true_type;
    ZeroedAllocator() = default;
    template <typename U> ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(size_t n)
    {
        if (n > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        if (void* p = zeroedBlock(n * sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, size_t n) noexcept { freeZeroedBlock(p, n * sizeof(T)); }

    // default-initialised: the zero the memory came with
    template <typename U> void construct(U* p) noexcept
    {
        if constexpr (ZeroedByDefault<U>::value)
            static_assert(std::is_aggregate_v<U> || std::is_arithmetic_v<U>, "zeroed memory is the element");
        else
            ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... A> void construct(U* p, A&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
    }

    template <typename U> bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

template <typename T, int Dims>
class CheckedArray {
    static_assert(Dims >= 1 && Dims <= 4, "1 to 4 indexes");

public:
    CheckedArray() = default;

    // DIM with upper bounds only (lower bound 0 for each index).
    template <typename... U>
        requires(sizeof...(U) == Dims && (std::is_integral_v<U> && ...))
    explicit CheckedArray(U... uppers)
    {
        dim(uppers...);
    }

    explicit CheckedArray(const std::array<ArrayBounds, Dims>& b) { dim(b); }

    // A copy made anew shares the elements (see above).
    CheckedArray(const CheckedArray& o) noexcept
        : bounds_(o.bounds_), store_(o.store_), at_(o.at_), made_(o.made_), count_(o.count_), zero_(o.zero_)
    {
    }
    CheckedArray(CheckedArray&& o) noexcept
        : bounds_(o.bounds_), store_(std::move(o.store_)), at_(o.at_), made_(o.made_), count_(o.count_),
          zero_(o.zero_)
    {
        o.bounds_ = {};
        o.at_ = nullptr;
        o.made_ = o.count_ = 0;
        o.zero_ = false;
    }
    CheckedArray& operator=(const CheckedArray& o)
    {
        if (this == &o)
            return *this;
        bounds_ = o.bounds_;
        count_ = o.count_;
        if (store_ && o.store_ && store_ != o.store_ && ownedAlone()) {
            // over the elements this array holds alone (all 0 on both sides
            // and as many: nothing to copy)
            if (!(zero_ && o.zero_ && made_ == o.made_))
                *store_ = *o.store_;
            if constexpr (!kZeroed)
                store_->reserve(count_); // room for every element (madeUpTo)
            at_ = store_->data();
            made_ = store_->size();
        } else if (store_ != o.store_) {
            take(o.store_);
        }
        zero_ = o.zero_;
        return *this;
    }
    CheckedArray& operator=(CheckedArray&& o) noexcept
    {
        if (this == &o)
            return *this;
        bounds_ = o.bounds_;
        store_ = std::move(o.store_);
        at_ = o.at_;
        made_ = o.made_;
        count_ = o.count_;
        zero_ = o.zero_;
        o.bounds_ = {};
        o.at_ = nullptr;
        o.made_ = o.count_ = 0;
        o.zero_ = false;
        return *this;
    }
    ~CheckedArray() = default;

    // DIM with lower and upper bounds for each index: a(ArrayBounds{1, 24}, ...).
    template <typename... B>
        requires(sizeof...(B) == Dims && (std::is_same_v<B, ArrayBounds> && ...))
    explicit CheckedArray(B... b)
    {
        dim(std::array<ArrayBounds, Dims>{b...});
    }

    // Dimensions the array anew, every element 0 or empty.
    void dim(const std::array<ArrayBounds, Dims>& b)
    {
        bounds_ = b;
        size_t n = 1;
        for (const auto& x : bounds_)
            n *= static_cast<size_t>(x.count());
        if constexpr (kZeroed) {
            take(std::make_shared<Storage>(n)); // new zeroed memory; the old is given back
            zero_ = true;
        } else {
            take(nullptr); // the old is given back; the new is made when written
            count_ = n;
        }
    }

    template <typename... U>
        requires(sizeof...(U) == Dims && (std::is_integral_v<U> && ...))
    void dim(U... uppers)
    {
        std::array<ArrayBounds, Dims> b;
        long u[] = {static_cast<long>(uppers)...};
        for (int i = 0; i < Dims; ++i)
            b[i] = ArrayBounds{0, u[i]};
        dim(b);
    }

    template <typename... B>
        requires(sizeof...(B) == Dims && (std::is_same_v<B, ArrayBounds> && ...))
    void dim(B... b)
    {
        dim(std::array<ArrayBounds, Dims>{b...});
    }

    void erase()
    {
        bounds_ = {};
        take(nullptr);
        count_ = 0;
        zero_ = false;
    }

    // Sets every element to 0 or empty, keeping the bounds.
    void reset()
    {
        if (!store_)
            return;
        if (!ownedAlone()) {
            if constexpr (kZeroed)
                take(std::make_shared<Storage>(made_)); // new zeroed elements
            else
                take(nullptr); // none made: every element reads empty
        } else if (!zero_) {
            std::fill(at_, at_ + made_, T{});
        }
        zero_ = kZeroed;
    }
    void fill(const T& v)
    {
        own();
        if (count_ > 0)
            madeUpTo(count_ - 1);
        std::fill(at_, at_ + made_, v);
    }

    long lbound(int dim = 1) const { return bounds_.at(dim - 1).lower; }
    long ubound(int dim = 1) const { return bounds_.at(dim - 1).upper; }
    size_t size() const
    {
        if constexpr (kZeroed)
            return made_;
        else
            return count_;
    }
    bool empty() const { return size() == 0; }
    // Whether every element is known to be 0: an array of numbers with
    // nothing written since it was dimensioned or reset (false says nothing).
    bool knownZero() const { return zero_; }

    template <typename... I>
        requires(sizeof...(I) == Dims)
    bool inBounds(I... idx) const
    {
        return offset(idx...) != npos;
    }

    template <typename... I>
        requires(sizeof...(I) == Dims)
    const T& get(I... idx) const
    {
        size_t o = offset(idx...);
        if (o == npos)
            raiseError(kErrSubscript);
        if (o >= made_)
            return emptyElement(); // not made yet: every element is empty
        return at_[o];
    }

    // The elements (idx..., lower) to (idx..., upper) of the last index, for
    // reading: a pointer to the first (the one at the last index's lower
    // bound), or nullptr, raising nothing, when an index is outside the
    // bounds or the elements are not all made yet.
    template <typename... I>
        requires(sizeof...(I) + 1 == Dims)
    const T* line(I... idx) const
    {
        const size_t o = offset(idx..., bounds_[Dims - 1].lower);
        return o == npos || o + static_cast<size_t>(bounds_[Dims - 1].count()) > made_ ? nullptr : at_ + o;
    }

    template <typename... I>
        requires(sizeof...(I) == Dims)
    T& ref(I... idx)
    {
        size_t o = offset(idx...);
        if (o == npos)
            raiseError(kErrSubscript);
        own();
        madeUpTo(o);
        return at_[o];
    }

    // The elements (idx..., lo) to (idx..., hi) of the last index, next to
    // each other in storage: a pointer to the first, or nullptr, raising
    // nothing, when lo > hi or either end is outside the bounds.
    template <typename... I>
        requires(sizeof...(I) + 1 == Dims)
    T* row(long lo, long hi, I... idx)
    {
        const ArrayBounds& last = bounds_[Dims - 1];
        if (lo > hi || hi < last.lower || hi > last.upper)
            return nullptr;
        const size_t o = offset(idx..., lo);
        if (o == npos)
            return nullptr;
        own();
        madeUpTo(o + static_cast<size_t>(hi - lo));
        return at_ + o;
    }

    template <typename... I>
        requires(sizeof...(I) == Dims)
    T value(I... idx) const
    {
        size_t o = offset(idx...);
        return o == npos || o >= made_ ? T{} : at_[o];
    }

    // set(i, j, ..., v): the last argument is the value.
    template <typename... A>
        requires(sizeof...(A) == Dims + 1)
    void set(A&&... args)
    {
        if (!storeImpl(std::forward<A>(args)...))
            raiseError(kErrSubscript);
    }

    template <typename... A>
        requires(sizeof...(A) == Dims + 1)
    bool store(A&&... args)
    {
        return storeImpl(std::forward<A>(args)...);
    }

private:
    static constexpr bool kZeroed = std::is_arithmetic_v<T>;
    using Storage = std::conditional_t<kZeroed, std::vector<T, ZeroedAllocator<T>>, std::vector<T>>;

public:
    // The elements in storage order (last index fastest); makes them when
    // they have not all been made yet (an array of texts or other elements).
    const Storage& raw()
    {
        if constexpr (!kZeroed)
            if (made_ < count_) {
                own();
                madeUpTo(count_ - 1);
            }
        return std::as_const(*this).stored();
    }
    // The same, read only, of an array of numbers, whose elements are made
    // with it: nothing is written, so a snapshot that several threads read
    // (a const LeagueData) may be read this way. An array of texts read
    // only has get, value and line.
    const Storage& raw() const
        requires kZeroed
    {
        return stored();
    }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);

    const Storage& stored() const
    {
        if (!store_) {
            static const Storage none;
            return none;
        }
        return *store_;
    }

    template <typename... I>
    size_t offset(I... idx) const
    {
        long ix[] = {static_cast<long>(idx)...};
        size_t o = 0;
        for (int d = 0; d < Dims; ++d) {
            const ArrayBounds& b = bounds_[d];
            if (ix[d] < b.lower || ix[d] > b.upper)
                return npos;
            o = o * static_cast<size_t>(b.count()) + static_cast<size_t>(ix[d] - b.lower);
        }
        return o;
    }

    template <typename... A>
    bool storeImpl(A&&... args)
    {
        return storeAt(std::index_sequence_for<A...>{}, std::forward<A>(args)...);
    }

    template <size_t... K, typename... A>
    bool storeAt(std::index_sequence<K...>, A&&... args)
    {
        auto tup = std::forward_as_tuple(std::forward<A>(args)...);
        size_t o = offsetFromTuple(tup, std::make_index_sequence<Dims>{});
        if (o == npos)
            return false;
        // The value first: it may be an element of this array's shared
        // elements (a.set(i, a.get(j))), which own() lets go of, and which
        // the other holder may then free at any moment.
        T v = static_cast<T>(std::get<Dims>(tup));
        own();
        madeUpTo(o);
        at_[o] = std::move(v);
        return true;
    }

    template <typename Tup, size_t... K>
    size_t offsetFromTuple(const Tup& tup, std::index_sequence<K...>) const
    {
        return offset(std::get<K>(tup)...);
    }

    // An array of texts or other elements: the elements up to offset `last`
    // made, in storage this array holds alone (own() came first). Storage
    // for every element is set aside at the first, so the elements made
    // later stay where they are; the memory of those not made yet is not
    // touched.
    void madeUpTo(size_t last)
    {
        if constexpr (!kZeroed) {
            if (last < made_)
                return;
            if (!store_) {
                auto fresh = std::make_shared<Storage>();
                fresh->reserve(count_);
                take(std::move(fresh));
            }
            store_->resize(last + 1);
            at_ = store_->data();
            made_ = store_->size();
        }
    }
    void take(std::shared_ptr<Storage> s) noexcept
    {
        store_ = std::move(s);
        at_ = store_ ? store_->data() : nullptr;
        made_ = store_ ? store_->size() : 0;
    }
    // Whether no copy shares the elements: the count read, then a fence, so
    // that what a copy let go of just before is ordered before the writes.
    bool ownedAlone() const noexcept
    {
        if (store_.use_count() > 1)
            return false;
        std::atomic_thread_fence(std::memory_order_acquire);
        return true;
    }
    // The elements this array alone holds, before it writes them: shared
    // elements copied first (numbers as one block).
    // Every caller writes next: the elements are no longer known to be 0.
    void own()
    {
        const bool zero = zero_;
        zero_ = false;
        if (!store_ || ownedAlone())
            return;
        if constexpr (kZeroed) {
            auto mine = std::make_shared<Storage>(made_);
            if (made_ > 0 && !zero) // (fresh zeroed memory is a copy of zeros already)
                std::memcpy(mine->data(), at_, made_ * sizeof(T));
            take(std::move(mine));
        } else {
            // room for every element, as madeUpTo sets aside
            auto mine = std::make_shared<Storage>();
            mine->reserve(std::max(count_, made_));
            mine->assign(store_->begin(), store_->end());
            take(std::move(mine));
        }
    }
    static const T& emptyElement()
    {
        static const T empty{};
        return empty;
    }

    std::array<ArrayBounds, Dims> bounds_{};
    std::shared_ptr<Storage> store_; // the elements (none: not made), shared by copies made anew
    T* at_ = nullptr;                // store_'s first element
    size_t made_ = 0;                // store_'s elements
    size_t count_ = 0;               // elements of an array of texts or other elements
    bool zero_ = false;              // every element known to be 0 (an array of numbers, see above)
};

// The element kinds the program's arrays use.
template <int D> using I32Array = CheckedArray<int32_t, D>;
template <int D> using I16Array = CheckedArray<int16_t, D>;
template <int D> using SglArray = CheckedArray<float, D>;
template <int D> using StrArray = CheckedArray<std::string, D>;
