#pragma once
// A temporary data folder with the talk catalogue and topic table loaded (the defaults unless
// the test lays down files first), and helpers to read back what the editors wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_files.hpp"
#include "data/records.hpp"
#include "data/talk_catalogue.hpp"
#include "data/topic_table.hpp"
#include "editors/catalogue_context.hpp"
#include "support/data_dir_test.hpp"
#include "support/record_bytes.hpp"
#include "support/scripted_prompt.hpp"
#include "support/temp_dir.hpp"
#include "text/name_compare.hpp"

namespace zelvo::editors::test {

using zelvo::testing::fileOf;
using zelvo::testing::recordsIn;

class CatalogueFixture : public zelvo::testing::DataDirTest {
protected:
    // Loads the tables from whatever the test has put into the folder.
    void load() {
        talks.load(files);
        topics.load(files, collation);
    }
    CatalogueContext context() { return {talks, topics, files, collation, prompt, {}}; }

    std::vector<data::TopicRecord> topicFile() const {
        return recordsIn<data::TopicRecord>(dir.read("topic.dat"));
    }
    std::vector<data::TalkRecord> talkFile() const {
        return recordsIn<data::TalkRecord>(dir.read("talk.dat"));
    }
    // Index of the topic named `name` in the table, or -1.
    int topicIndex(const std::string& name) const {
        for (std::size_t i = 0; i < topics.size(); ++i) {
            if (topics.at(i).name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    std::vector<std::string> topicNames() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < topics.size(); ++i) {
            out.push_back(topics.at(i).name);
        }
        return out;
    }

    data::TalkCatalogue talks;
    data::TopicTable topics;
};

} // namespace zelvo::editors::test
