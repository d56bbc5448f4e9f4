/*
 * Runs a batch as one job on the worker queue. start marks the waiting items as loading and copies
 * their keys and paths into the job, which reads and decodes without touching items_. The
 * continuation it returns passes the outcomes to finish, which matches them to items by key, so an
 * item may be replaced or taken away meanwhile. load_ holds the ticket from submission until
 * finish or removeAll, and start and onComplete decide by it.
 */
#include "media/FileBatchLoader.h"

#include <algorithm>
#include <stdexcept>

#include "media/FileBytes.h"
#include "media/ImageFile.h"

namespace media {

// What became of one file, kept apart from Item so that the job never writes to the loader's
// items.
struct FileBatchLoader::Outcome {
  std::string key;
  BitmapPtr bitmap;
  std::optional<XmlFile> xml;
  std::string error;
};

namespace {

struct Job {
  std::string key;
  std::filesystem::path file;
};

// The match is exact in case: "a.XML" goes to the picture decoder.
bool isXml(const std::filesystem::path& file) { return file.extension() == ".xml"; }

std::optional<FileBatchLoader::XmlFile> parseXml(std::vector<uint8_t> bytes, std::string& error) {
  FileBatchLoader::XmlFile xml{std::string(bytes.begin(), bytes.end()), std::make_shared<pugi::xml_document>()};
  // load_buffer parses a copy of its own, so xml.text stays as it was read and the document does
  // not point into it.
  const pugi::xml_parse_result parsed =
      xml.document->load_buffer(xml.text.data(), xml.text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    error = std::string("xml: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  return xml;
}

}  // namespace

FileBatchLoader::FileBatchLoader(std::string name) : name_(std::move(name)) {}

void FileBatchLoader::add(std::filesystem::path file, std::string key) {
  Item fresh;
  fresh.key = std::move(key);
  fresh.file = std::move(file);
  // The replacement keeps the old item's place in the order but starts over as Waiting, without
  // its bitmap, XML or error.
  if (Item* existing = find(fresh.key)) {
    *existing = std::move(fresh);
    return;
  }
  items_.push_back(std::move(fresh));
}

void FileBatchLoader::start(std::function<void()> onAllComplete) {
  if (load_) throw std::logic_error("loader \"" + name_ + "\" is already loading");
  std::vector<Job> jobs;
  for (Item& item : items_) {
    // Loaded and failed items are passed over, so a failed file is tried again only after another
    // add.
    if (item.status != Status::Waiting) continue;
    item.status = Status::Loading;
    jobs.push_back({item.key, item.file});
  }
  onAllComplete_ = std::move(onAllComplete);
  // Submitted even when nothing was waiting, so that completion still arrives through finish.
  load_ = worker_.submit([this, jobs = std::move(jobs)](const std::atomic<bool>& cancelled) -> WorkerQueue::Continuation {
    std::vector<Outcome> outcomes;
    for (const Job& job : jobs) {
      // Checked between files: one already being read or decoded is finished first, then the job
      // ends without a continuation.
      if (cancelled) return {};
      Outcome outcome{job.key, nullptr, std::nullopt, {}};
      try {
        if (isXml(job.file)) {
          if (auto bytes = readFileBytes(job.file, outcome.error)) outcome.xml = parseXml(std::move(*bytes), outcome.error);
        } else {
          ImageResult image = loadImageFile(job.file);
          outcome.bitmap = std::move(image.bitmap);
          outcome.error = std::move(image.error);
        }
      } catch (const std::exception& e) {
        // An exception costs only its own file: the outcome is still pushed, with no bitmap or
        // XML, and finish marks it failed.
        outcome.error = job.file.filename().string() + ": " + e.what();
      }
      outcomes.push_back(std::move(outcome));
    }
    // mutable, because finish moves the bitmaps and XML out of the captured outcomes.
    return [this, outcomes = std::move(outcomes)]() mutable { finish(outcomes); };
  });
}

void FileBatchLoader::onComplete(std::function<void()> onAllComplete) {
  onAllComplete_ = std::move(onAllComplete);
  if (load_) return;
  // Through the worker, so that it never runs once the loader is gone.
  load_ = worker_.submit([this](const std::atomic<bool>&) -> WorkerQueue::Continuation {
    return [this] {
      std::vector<Outcome> none;
      finish(none);
    };
  });
}

void FileBatchLoader::finish(std::vector<Outcome>& outcomes) {
  for (Outcome& outcome : outcomes) {
    Item* item = find(outcome.key);
    // Replaced by a new add while loading: that one waits for the next start.
    if (!item || item->status != Status::Loading) continue;
    const bool ok = outcome.bitmap || outcome.xml;
    item->status = ok ? Status::Loaded : Status::Failed;
    item->bitmap = std::move(outcome.bitmap);
    item->xml = std::move(outcome.xml);
    item->error = ok ? std::string() : std::move(outcome.error);
  }
  // The ticket and the callback are both cleared before done runs. Otherwise a start made inside
  // it would throw, and a callback it sets would be lost.
  load_.reset();
  auto done = std::move(onAllComplete_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  onAllComplete_ = nullptr;
  if (done) done();
}

bool FileBatchLoader::arrived() const {
  // True for a loader without items, as all_of is on an empty range.
  return std::all_of(items_.begin(), items_.end(),
                     [](const Item& item) { return item.status == Status::Loaded || item.status == Status::Failed; });
}

FileBatchLoader::Status FileBatchLoader::status(const std::string& key) const {
  const Item* item = find(key);
  return item ? item->status : Status::Absent;
}

std::string FileBatchLoader::errorOf(const std::string& key) const {
  const Item* item = find(key);
  return item ? item->error : std::string();
}

std::vector<std::string> FileBatchLoader::keys() const {
  std::vector<std::string> out;
  for (const Item& item : items_) out.push_back(item.key);
  return out;
}

std::vector<std::string> FileBatchLoader::failedKeys() const {
  std::vector<std::string> out;
  for (const Item& item : items_)
    if (item.status == Status::Failed) out.push_back(item.key);
  return out;
}

BitmapPtr FileBatchLoader::takeBitmap(const std::string& key) {
  Item* item = find(key);
  if (!item || !item->bitmap) return nullptr;
  // Moved out before the erase, which destroys the item; afterwards the key's status is Absent.
  BitmapPtr bitmap = std::move(item->bitmap);
  items_.erase(items_.begin() + (item - items_.data()));
  return bitmap;
}

std::optional<FileBatchLoader::XmlFile> FileBatchLoader::takeXml(const std::string& key) {
  Item* item = find(key);
  if (!item || !item->xml) return std::nullopt;
  std::optional<XmlFile> xml = std::move(item->xml);
  // item points into the vector, so subtracting data() gives its index.
  items_.erase(items_.begin() + (item - items_.data()));
  return xml;
}

void FileBatchLoader::removeAll() {
  // Cancelled before the reset, which drops the loader's ticket for the job.
  if (load_) worker_.cancel(*load_);
  load_.reset();
  onAllComplete_ = nullptr;
  items_.clear();
}

void FileBatchLoader::clear() {
  removeAll();
  worker_.shutdown();
}

FileBatchLoader::Item* FileBatchLoader::find(const std::string& key) {
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.key == key; });
  return found == items_.end() ? nullptr : &*found;
}

const FileBatchLoader::Item* FileBatchLoader::find(const std::string& key) const {
  // The shared search changes nothing, so casting const away here is only to avoid writing it
  // twice.
  return const_cast<FileBatchLoader*>(this)->find(key);
}

}  // namespace media
