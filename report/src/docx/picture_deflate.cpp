#include "report/src/docx/picture_deflate.hpp"

#include <algorithm>
#include <cstring>

namespace quillbeam::report {

namespace {

// Bytes of rows handed to the deflater at once: enough that a call's own cost is lost in its
// work, little enough to stay in the processor's caches.
constexpr std::size_t band_bytes = std::size_t{256} << 10;
constexpr std::size_t row_slack = 16;

}  // namespace

void PictureDeflater::start(std::size_t row_bytes) {
    line_ = 1 + row_bytes;
    const std::size_t rows = std::max<std::size_t>(1, band_bytes / line_);
    band_.resize(rows * line_ + row_slack);
    used_ = 0;
    if (!stream_) stream_ = std::make_unique<DeflateStream>(DeflateStream::Wrapper::zlib);
    else stream_->restart();
    out_.clear();
}

void PictureDeflater::trim() {
    constexpr std::size_t largest_kept = std::size_t{4} << 20;  // bytes of stream: a report figure needs one or two
    if (out_.capacity() > largest_kept) std::vector<std::uint8_t>().swap(out_);
}

std::expected<void, std::string> PictureDeflater::hand_over(bool last) {
    auto added = stream_->add({band_.data(), used_}, last, out_);
    used_ = 0;
    return added;
}

std::expected<void, std::string> PictureDeflater::add_written_row() {
    band_[used_] = 0;  // filter type none
    used_ += line_;
    if (used_ + line_ + row_slack > band_.size()) return hand_over(false);
    return {};
}

std::expected<void, std::string> PictureDeflater::add_repeated_row() {
    // The row before is the last of the band, or, at the start of a band, the last handed over,
    // which the band's end still holds.
    const std::size_t before = used_ > 0 ? used_ - line_ : band_.size() - row_slack - line_;
    std::memcpy(row_to_write(), band_.data() + before + 1, line_ - 1);
    return add_written_row();
}

std::expected<std::span<const std::uint8_t>, std::string> PictureDeflater::finish() {
    if (auto ended = hand_over(true); !ended) return std::unexpected(ended.error());
    return std::span<const std::uint8_t>(out_);
}

}  // namespace quillbeam::report
