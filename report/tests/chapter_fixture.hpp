#pragma once
// A model, its display units and a report context for the tests of one chapter at a time,
// with the blocks the chapter wrote read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/src/docx/chapters.hpp"
#include "report/tests/docx_blocks.hpp"
#include "report/tests/zip_entries.hpp"
#include "report/tests/svg_fixtures.hpp"

namespace quillbeam::report::testing {

using Rows = std::vector<std::vector<std::string>>;

// Pointers to the records of `list`, in order: what the chapters take of the results.
template <typename T>
std::vector<const T*> pointers_to(const std::vector<T>& list) {
    std::vector<const T*> out;
    for (const T& item : list) out.push_back(&item);
    return out;
}

class Chapter : public ::testing::Test {
protected:
    core::Model model;
    core::DisplayUnits units;
    bool include_figures = false;
    DocxBody body;
    FigureContext figures{{}, RenderSettings{}, 0};

    ReportContext context() const { return {"Hall", model, units, false, include_figures}; }

    // Runs `write` (a chapter, or a call of one, taking the body, the context and the figure
    // context) on a fresh body and returns what it appended; a chapter that fails fails the
    // test.
    template <typename Write>
    std::vector<Block> written(Write write) {
        body = {};
        figures = {{}, include_figures ? figure_render_options() : RenderSettings{}, 0};
        if constexpr (std::is_void_v<decltype(write(body, context(), figures))>) {
            write(body, context(), figures);
        } else {
            const auto result = write(body, context(), figures);
            EXPECT_TRUE(result.has_value());
        }
        return blocks_of(body);
    }

    // The SVG source of the k-th figure (from 0).
    std::string figure_svg(std::size_t k) const {
        return testing::media_text(figures.media.at(2 * k + 1));
    }

    // The captions written, in order.
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (const Block& block : blocks_of(body))
            if (block.style == "Caption") out.push_back(block.text);
        return out;
    }
};

}  // namespace quillbeam::report::testing
