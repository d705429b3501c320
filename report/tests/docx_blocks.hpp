#pragma once
// Reads a document body back into its blocks, for tests of what the chapters wrote: each
// paragraph with its style and text, each table with its cells, each figure.

#include <string>
#include <string_view>
#include <vector>

#include "report/src/docx/body.hpp"

namespace quillbeam::report::testing {

struct Block {
    enum Kind { paragraph, table, figure } kind = paragraph;
    std::string style;  // of a paragraph; "" for a page break
    std::string text;   // the runs of a paragraph, unescaped
    std::vector<std::vector<std::string>> rows;  // of a table: the header row first
    std::vector<bool> bold;                      // by row: a total row
};

inline std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        const std::string_view entity = text.substr(i, end + 1 - i);
        out += entity == "&lt;" ? "<" : entity == "&gt;" ? ">" : entity == "&amp;" ? "&"
             : entity == "&quot;" ? "\"" : entity == "&apos;" ? "'" : std::string(entity);
        i = end;
    }
    return out;
}

// The texts of every w:t in `xml`, joined.
inline std::string run_texts(std::string_view xml) {
    std::string out;
    for (std::size_t at = xml.find("<w:t"); at != std::string_view::npos; at = xml.find("<w:t", at)) {
        if (xml.substr(at, 5) != "<w:t>" && xml.substr(at, 5) != "<w:t ") {
            ++at;
            continue;
        }
        const std::size_t begin = xml.find('>', at) + 1;
        const std::size_t end = xml.find("</w:t>", begin);
        out += unescaped(xml.substr(begin, end - begin));
        at = end;
    }
    return out;
}

inline std::vector<std::string> pieces_of(std::string_view xml, std::string_view open,
                                          std::string_view close) {
    std::vector<std::string> out;
    for (std::size_t at = xml.find(open); at != std::string_view::npos; at = xml.find(open, at)) {
        const std::size_t end = xml.find(close, at) + close.size();
        out.emplace_back(xml.substr(at, end - at));
        at = end;
    }
    return out;
}

// The blocks of a body's text, the "TableGap" paragraphs after tables left out. The parts of
// a long table, joined by "TableJoin" paragraphs, are read as one table with one header row.
inline std::vector<Block> blocks_of(std::string_view xml) {
    std::vector<Block> out;
    std::size_t at = 0;
    bool joined = false;  // the next table goes on with the last one
    while (true) {
        const std::size_t p = std::min(xml.find("<w:p>", at), xml.find("<w:p ", at));
        const std::size_t t = xml.find("<w:tbl>", at);
        if (p == std::string_view::npos && t == std::string_view::npos) break;
        Block block;
        if (t < p) {
            const std::size_t end = xml.find("</w:tbl>", t) + 8;
            block.kind = Block::table;
            for (const std::string& row : pieces_of(xml.substr(t, end - t), "<w:tr>", "</w:tr>")) {
                std::vector<std::string> cells;
                for (const std::string& cell : pieces_of(row, "<w:tc>", "</w:tc>"))
                    cells.push_back(run_texts(cell));
                block.rows.push_back(std::move(cells));
                block.bold.push_back(row.find("<w:b/>") != std::string::npos);
            }
            at = end;
            if (joined && !out.empty() && out.back().kind == Block::table && !block.rows.empty()) {
                joined = false;
                Block& first = out.back();
                first.rows.insert(first.rows.end(), block.rows.begin() + 1, block.rows.end());
                first.bold.insert(first.bold.end(), block.bold.begin() + 1, block.bold.end());
                continue;
            }
        } else {
            const std::size_t end = xml.find("</w:p>", p) + 6;
            const std::string_view paragraph = xml.substr(p, end - p);
            const std::size_t style_at = paragraph.find("<w:pStyle w:val=\"");
            if (style_at != std::string_view::npos) {
                const std::size_t begin = style_at + 17;
                block.style = std::string(paragraph.substr(begin, paragraph.find('"', begin) - begin));
            }
            block.text = run_texts(paragraph);
            if (paragraph.find("<w:drawing>") != std::string_view::npos) block.kind = Block::figure;
            at = end;
            if (block.style == "TableGap") continue;
            if (block.style == "TableJoin") {
                joined = true;
                continue;
            }
        }
        out.push_back(std::move(block));
    }
    return out;
}

inline std::vector<Block> blocks_of(const DocxBody& body) { return blocks_of(body.body); }

// The paragraphs as "Style: text" and each table as "[table N×M]", figures as "[figure]":
// the outline of a chapter in one list of texts.
inline std::vector<std::string> outline(const std::vector<Block>& blocks) {
    std::vector<std::string> out;
    for (const Block& block : blocks) {
        switch (block.kind) {
            case Block::paragraph: out.push_back(block.style + ": " + block.text); break;
            case Block::figure: out.push_back("[figure]"); break;
            case Block::table:
                out.push_back("[table " + std::to_string(block.rows.size()) + "\u00d7" +
                              std::to_string(block.rows.empty() ? 0 : block.rows[0].size()) + "]");
                break;
        }
    }
    return out;
}

// The table that follows the paragraph whose text is `heading`; empty when there is none.
inline std::vector<std::vector<std::string>> table_after(const std::vector<Block>& blocks,
                                                         std::string_view heading) {
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
        if (blocks[i].kind == Block::paragraph && blocks[i].text == heading)
            for (std::size_t j = i + 1; j < blocks.size(); ++j)
                if (blocks[j].kind == Block::table) return blocks[j].rows;
    return {};
}

}  // namespace quillbeam::report::testing
