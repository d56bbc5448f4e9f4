/*
 * Collects a frame's geometry and finds where two frames differ. Each quad or triangle run
 * continues or opens a batch, opens a shape, and then sends its vertices through addToShape, which
 * extends the last shape's box and hash and counts the vertex in the last batch. Callers must
 * therefore add things in drawing order and begin a run before giving it vertices. The diff walks
 * the shapes of two lists in step and reports the boxes of those it cannot pair.
 */
#include "display/DrawList.h"

#include <algorithm>
#include <cstring>

#include "display/DamageRegion.h"
#include "display/GpuTexture.h"

namespace gpu {

namespace {
constexpr uint64_t fnvOffset = 14695981039346656037ull;
constexpr uint64_t fnvPrime = 1099511628211ull;

// FNV-1a. The result of one call seeds the next, so a shape's hash depends on the order of what
// went in as well as on the bytes.
uint64_t hashBytes(uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * fnvPrime;
  return hash;
}

// How far ahead the diff looks for a shape that was put in or taken out
// before it counts the two shapes in hand as changed in place.
constexpr int lookAhead = 48;
}  // namespace

void DrawList::clear() {
  batches_.clear();
  vertices_.clear();
  indices_.clear();
  shapes_.clear();
}

void DrawList::startBatch(const GpuTexture* texture, BlendMode blend) {
  // Only the last batch can be extended: joining an earlier one would change the drawing order.
  if (!batches_.empty() && batches_.back().texture == texture && batches_.back().blend == blend) return;
  batches_.push_back({texture, blend, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
}

void DrawList::startShape(uint64_t texture, BlendMode blend) {
  Shape shape{static_cast<int>(vertices_.size()), 0, texture, blend, fnvOffset, 0, 0, 0, 0};
  shape.hash = hashBytes(hashBytes(shape.hash, &texture, sizeof texture), &blend, sizeof blend);
  shapes_.push_back(shape);
}

void DrawList::addToShape(const Vertex& vertex) {
  Shape& shape = shapes_.back();
  // The box starts from the first vertex, since the zeros set by startShape would stretch it to
  // the origin.
  if (shape.vertexCount == 0) {
    shape.left = shape.right = vertex.x;
    shape.top = shape.bottom = vertex.y;
  } else {
    shape.left = std::min(shape.left, vertex.x);
    shape.right = std::max(shape.right, vertex.x);
    shape.top = std::min(shape.top, vertex.y);
    shape.bottom = std::max(shape.bottom, vertex.y);
  }
  ++shape.vertexCount;
  // Raw bytes can be hashed and compared because the fields, 8 + 4 + 8 bytes, leave no padding
  // between them.
  shape.hash = hashBytes(shape.hash, &vertex, sizeof vertex);
  vertices_.push_back(vertex);
  ++batches_.back().vertexCount;
}

void DrawList::addQuad(const GpuTexture* texture, BlendMode blend, const Vertex (&corners)[4]) {
  startBatch(texture, blend);
  startShape(texture ? texture->generation() : 0, blend);
  Batch& batch = batches_.back();
  // Indices count from the batch's first vertex. With a batch that began at vertex 8 and 12
  // vertices stored, base is 4 and the quad gives 4 5 6, 4 6 7. It must be read before the corners
  // are added.
  const int base = static_cast<int>(vertices_.size()) - batch.firstVertex;
  for (const Vertex& v : corners) addToShape(v);
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  batch.indexCount += 6;
}

void DrawList::beginTriangles(BlendMode blend) {
  startBatch(nullptr, blend);
  startShape(0, blend);
}

void DrawList::addTriangleVertex(const Vertex& vertex) {
  Batch& batch = batches_.back();
  // Taken before addToShape stores the vertex, while the size is still this vertex's position.
  indices_.push_back(static_cast<int>(vertices_.size()) - batch.firstVertex);
  ++batch.indexCount;
  addToShape(vertex);
}

// The hash turns away most differing shapes cheaply; the byte comparison then makes sure that a
// collision cannot hide a change.
bool DrawList::same(const Shape& mine, const DrawList& other, const Shape& theirs) const {
  return mine.hash == theirs.hash && mine.vertexCount == theirs.vertexCount && mine.texture == theirs.texture &&
         mine.blend == theirs.blend &&
         std::memcmp(&vertices_[static_cast<std::size_t>(mine.firstVertex)],
                     &other.vertices_[static_cast<std::size_t>(theirs.firstVertex)],
                     sizeof(Vertex) * static_cast<std::size_t>(mine.vertexCount)) == 0;
}

void DrawList::addBounds(const Shape& shape, double dx, double dy, DamageRegion& damage) {
  damage.add(shape.left + dx, shape.top + dy, shape.right + dx, shape.bottom + dy);
}

void DrawList::diff(const DrawList& previous, double dx, double dy, DamageRegion& damage) const {
  const std::vector<Shape>& now = shapes_;
  const std::vector<Shape>& before = previous.shapes_;
  const std::size_t n = now.size(), b = before.size();
  std::size_t i = 0, j = 0;  // i in now, j in before
  const auto matches = [&](std::size_t mine, std::size_t theirs) { return same(now[mine], previous, before[theirs]); };
  while (i < n && j < b) {
    if (matches(i, j)) {
      ++i;
      ++j;
      continue;
    }
    // The nearest way back into step: shapes put in now, or taken out since.
    std::size_t added = 0, removed = 0;
    // With A B C before and A X B C now, the walk stops at X against B; at d = 1 the B in now
    // matches, so added is 1, only X is damaged and B pairs up again.
    for (std::size_t d = 1; d <= lookAhead && !added && !removed; ++d) {
      if (i + d < n && matches(i + d, j)) added = d;
      else if (j + d < b && matches(i, j + d)) removed = d;
    }
    // Both the old and the new box are damaged, and both indices advance, so the loop ends.
    if (!added && !removed) added = removed = 1;  // changed in place
    for (; added > 0; --added) addBounds(now[i++], dx, dy, damage);
    for (; removed > 0; --removed) addBounds(before[j++], dx, dy, damage);
  }
  for (; i < n; ++i) addBounds(now[i], dx, dy, damage);
  for (; j < b; ++j) addBounds(before[j], dx, dy, damage);
}

}  // namespace gpu
