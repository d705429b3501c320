#pragma once
// A sequence of trivially copyable values that keeps up to N of them inside itself and only
// longer ones on the heap: short lists that are made by the thousand (polynomial coefficients,
// load breakpoints) without one allocation each.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

namespace quillbeam::fem {

template <typename T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr std::size_t inline_capacity = N;

    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() = default;
    InlineVector(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    InlineVector(std::span<const T> values) { assign(values.begin(), values.end()); }
    InlineVector(const std::vector<T>& values) { assign(values.begin(), values.end()); }
    InlineVector(std::size_t count, const T& value) { resize(count, value); }

    InlineVector(const InlineVector& other) { assign(other.begin(), other.end()); }
    InlineVector(InlineVector&& other) noexcept { take(other); }
    InlineVector& operator=(const InlineVector& other) {
        if (this != &other) {
            size_ = 0;
            assign(other.begin(), other.end());
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~InlineVector() { release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return heap_ != nullptr ? heap_ : local_; }
    const T* data() const { return heap_ != nullptr ? heap_ : local_; }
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

    void clear() { size_ = 0; }
    void reserve(std::size_t count) {
        if (count <= capacity()) return;
        T* grown = new T[count];
        std::copy(begin(), end(), grown);
        delete[] heap_;
        heap_ = grown;
        capacity_ = static_cast<std::uint32_t>(count);
    }
    void push_back(const T& value) {
        if (size_ == capacity()) reserve(2 * capacity());
        data()[size_++] = value;
    }
    // New entries take `value`; a shorter size drops the highest coefficients.
    void resize(std::size_t count, const T& value = T{}) {
        reserve(count);
        if (count > size_) std::fill(data() + size_, data() + count, value);
        size_ = static_cast<std::uint32_t>(count);
    }
    template <typename It>
    void assign(It first, It last) {
        const auto count = static_cast<std::size_t>(last - first);
        size_ = 0;
        reserve(count);
        std::copy(first, last, data());
        size_ = static_cast<std::uint32_t>(count);
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InlineVector& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::size_t capacity() const { return heap_ != nullptr ? capacity_ : inline_capacity; }
    void release() {
        delete[] heap_;
        heap_ = nullptr;
        size_ = 0;
    }
    // Moves other's values here (this holds nothing) and leaves other empty.
    void take(InlineVector& other) {
        size_ = other.size_;
        if (other.heap_ != nullptr) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
            other.heap_ = nullptr;
        } else {
            std::copy(other.local_, other.local_ + other.size_, local_);
        }
        other.size_ = 0;
    }

    T local_[N]{};
    T* heap_ = nullptr;  // owned; holds the values when they outgrow `local_`
    std::uint32_t capacity_ = 0;  // of `heap_`
    std::uint32_t size_ = 0;
};

}  // namespace quillbeam::fem
