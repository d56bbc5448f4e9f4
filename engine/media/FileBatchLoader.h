#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "media/Bitmap.h"
#include "media/WorkerQueue.h"

namespace media {

// Loads a batch of files off the main thread and reports once, on a later
// loop turn, when every one of them has arrived or failed. Files ending in
// ".xml" are kept as text and parsed; every other file is a PNG or JPEG
// picture. A missing or undecodable file is marked failed and the batch
// still completes, so the caller can recover.
class FileBatchLoader {
 public:
  enum class Status { Absent, Waiting, Loading, Loaded, Failed };
  struct XmlFile {
    std::string text;
    std::shared_ptr<pugi::xml_document> document;
  };

  explicit FileBatchLoader(std::string name);

  const std::string& name() const { return name_; }

  // A key added again replaces its item. Items added while a load runs wait
  // for the next start.
  void add(std::filesystem::path file, std::string key);
  // Loads every waiting item. onAllComplete runs once, never inside this
  // call, with the loading state already cleared, so it may start a new load.
  // One load at a time: starting while loading throws std::logic_error.
  void start(std::function<void()> onAllComplete);
  bool loading() const { return load_.has_value(); }
  // Whether every item has loaded or failed, which a load handed to
  // onComplete may be before its completion runs.
  bool arrived() const;
  // What runs when the load in progress completes, in place of what start
  // was given. With no load in progress it runs on a later loop turn all
  // the same, so a caller handed a loader need not ask which it is.
  void onComplete(std::function<void()> onAllComplete);

  Status status(const std::string& key) const;
  // Why an item failed; empty otherwise.
  std::string errorOf(const std::string& key) const;
  // Keys in the order they were first added.
  std::vector<std::string> keys() const;
  std::vector<std::string> failedKeys() const;

  // A loaded item handed over; the loader keeps no copy. None when the key
  // is absent, not loaded, or of the other kind.
  BitmapPtr takeBitmap(const std::string& key);
  std::optional<XmlFile> takeXml(const std::string& key);

  // Drops every item. A load in progress is stopped and never completes.
  void removeAll();
  // removeAll, then waits for the worker thread to end.
  void clear();

 private:
  struct Item {
    std::string key;
    std::filesystem::path file;
    Status status = Status::Waiting;
    BitmapPtr bitmap;
    std::optional<XmlFile> xml;
    std::string error;
  };
  struct Outcome;

  Item* find(const std::string& key);
  const Item* find(const std::string& key) const;
  void finish(std::vector<Outcome>& outcomes);

  std::string name_;
  std::vector<Item> items_;
  std::function<void()> onAllComplete_;
  std::optional<WorkerQueue::Ticket> load_;
  // Last, so it is stopped before the items go.
  WorkerQueue worker_;
};

}  // namespace media
