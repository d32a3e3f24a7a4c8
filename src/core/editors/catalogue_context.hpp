#pragma once
// The tables and services the talk, topic and talk list editors work on. The document hands
// out its own; tests build them over a temporary data folder.
#include <cstddef>
#include <functional>

namespace zelvo::data {
class DataFiles;
class TalkCatalogue;
class TopicTable;
} // namespace zelvo::data
namespace zelvo::platform {
class Prompt;
}
namespace zelvo::text {
class NameCollation;
}

namespace zelvo::editors {

struct CatalogueContext {
    data::TalkCatalogue& talks;
    data::TopicTable& topics;
    data::DataFiles& files;
    const text::NameCollation& collation;
    platform::Prompt& prompt;
    // Deletes the topic at an index together with its key in every talk; empty: the topic
    // table's own removal.
    std::function<void(std::size_t)> deleteTopic;
};

} // namespace zelvo::editors
