#pragma once
// A sequence that keeps up to N values inside itself and only longer ones on the heap: short
// lists that are made by the thousand (polynomial coefficients, load breakpoints, the segments
// of a member diagram) without one allocation each. Only the values below the size exist, so
// making, copying or moving a short list touches no more than its own values.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace quillbeam::fem {

template <typename T, std::size_t N>
class InlineVector {
    static_assert(N > 0);

public:
    static constexpr std::size_t inline_capacity = N;

    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() {}  // the inline storage stays unmade until a value goes in
    InlineVector(std::initializer_list<T> values) { append(values.begin(), values.end()); }
    InlineVector(std::span<const T> values) { append(values.begin(), values.end()); }
    InlineVector(const std::vector<T>& values) { append(values.begin(), values.end()); }
    InlineVector(std::size_t count, const T& value) { resize(count, value); }

    InlineVector(const InlineVector& other) { append(other.begin(), other.end()); }
    InlineVector(InlineVector&& other) noexcept { take(other); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    InlineVector& operator=(std::initializer_list<T> values) {
        assign(values.begin(), values.end());
        return *this;
    }
    InlineVector& operator=(const std::vector<T>& values) {
        assign(values.begin(), values.end());
        return *this;
    }
    ~InlineVector() { release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return on_heap() ? heap() : local(); }
    const T* data() const { return on_heap() ? heap() : local(); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& front() const { return data()[0]; }
    const T& back() const { return data()[size_ - 1]; }

    void clear() { shrink_to(0); }
    void reserve(std::size_t count) {
        if (count <= capacity()) return;
        T* grown = std::allocator<T>{}.allocate(count);
        std::uninitialized_move(begin(), end(), grown);
        std::destroy(begin(), end());
        free_heap();
        storage_.heap = grown;
        capacity_ = static_cast<std::uint32_t>(count);
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity()) {
            // The arguments may refer to values in the storage that grows.
            T made{std::forward<Args>(args)...};
            reserve(2 * capacity());
            return *std::construct_at(data() + size_++, std::move(made));
        }
        return *std::construct_at(data() + size_++, std::forward<Args>(args)...);
    }
    void pop_back() { shrink_to(size_ - 1u); }
    // New entries take `value`; a shorter size drops the highest coefficients.
    void resize(std::size_t count, const T& value = T{}) {
        if (count <= size_) {
            shrink_to(count);
            return;
        }
        if (count > capacity()) {
            const T kept = value;  // `value` may be one of the values that move
            reserve(count);
            std::uninitialized_fill(end(), data() + count, kept);
        } else {
            std::uninitialized_fill(end(), data() + count, value);
        }
        size_ = static_cast<std::uint32_t>(count);
    }
    template <typename It>
    void assign(It first, It last) {
        clear();
        append(first, last);
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InlineVector& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    T* local() { return std::launder(reinterpret_cast<T*>(storage_.local)); }
    const T* local() const { return std::launder(reinterpret_cast<const T*>(storage_.local)); }
    bool on_heap() const { return capacity_ != 0; }
    T* heap() const { return storage_.heap; }
    std::size_t capacity() const { return on_heap() ? capacity_ : inline_capacity; }

    // Copies [first, last) after the values held; the range is not part of this list.
    template <typename It>
    void append(It first, It last) {
        const auto count = static_cast<std::size_t>(last - first);
        reserve(size_ + count);
        std::uninitialized_copy(first, last, end());
        size_ = static_cast<std::uint32_t>(size_ + count);
    }
    void shrink_to(std::size_t count) {
        std::destroy(data() + count, end());
        size_ = static_cast<std::uint32_t>(count);
    }
    // The values are destroyed or moved out already.
    void free_heap() {
        if (on_heap()) std::allocator<T>{}.deallocate(heap(), capacity_);
        capacity_ = 0;
    }
    void release() {
        clear();
        free_heap();
    }
    // Moves other's values here (this holds nothing) and leaves other empty.
    void take(InlineVector& other) {
        if (other.on_heap()) {
            storage_.heap = other.heap();
            capacity_ = other.capacity_;
            size_ = other.size_;
            other.capacity_ = 0;
            other.size_ = 0;
        } else {
            std::uninitialized_move(other.begin(), other.end(), local());
            size_ = other.size_;
            other.clear();
        }
    }

    // The inline values and the heap block's address share their bytes: a list is either
    // short or on the heap, never both.
    union Storage {
        Storage() {}  // nothing made: the values go in one by one
        alignas(T) std::byte local[N * sizeof(T)];
        T* heap;  // owned while capacity_ != 0
    } storage_;
    std::uint32_t capacity_ = 0;  // of the heap block; 0 while the values are inline
    std::uint32_t size_ = 0;
};

}  // namespace quillbeam::fem
