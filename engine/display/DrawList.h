#pragma once

#include <cstdint>
#include <vector>

#include "display/BlendMode.h"

namespace gpu {

class DamageRegion;
class GpuTexture;

// One frame's triangles in drawing order, in target pixels. They are
// batched for sending (a batch is a run of one texture and blend mode) and
// kept as shapes (one quad, or one run of triangles) for telling two frames
// apart: a pixel outside every shape the frames do not share, in the same
// order, is composed of the same shapes both times, so it is unchanged.
class DrawList {
 public:
  struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };
  struct Batch {
    const GpuTexture* texture;
    BlendMode blend;
    int firstVertex, vertexCount;
    int firstIndex, indexCount;
  };

  // Keeps the capacity, so that a steady frame allocates nothing.
  void clear();
  // Corners top-left, top-right, bottom-right, bottom-left; texture may be null.
  void addQuad(const GpuTexture* texture, BlendMode blend, const Vertex (&corners)[4]);
  // Starts a run of untextured triangles, three vertices each.
  void beginTriangles(BlendMode blend);
  void addTriangleVertex(const Vertex& vertex);

  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

  // Adds to `damage` the bounds, moved by (dx, dy), of every shape of this
  // list or of `previous` that the other does not hold in the same order.
  void diff(const DrawList& previous, double dx, double dy, DamageRegion& damage) const;

 private:
  struct Shape {
    int firstVertex, vertexCount;
    // The texture's content generation, 0 for none: a texture rebuilt in place draws anew.
    uint64_t texture;
    BlendMode blend;
    uint64_t hash;
    float left, top, right, bottom;
  };
  void startBatch(const GpuTexture* texture, BlendMode blend);
  void startShape(uint64_t texture, BlendMode blend);
  void addToShape(const Vertex& vertex);
  bool same(const Shape& mine, const DrawList& other, const Shape& theirs) const;
  static void addBounds(const Shape& shape, double dx, double dy, DamageRegion& damage);

  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Shape> shapes_;
};

}  // namespace gpu
