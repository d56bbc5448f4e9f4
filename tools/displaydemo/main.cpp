// Draws a scene of the GPU tree and writes it to a PNG:
//   SDL_VIDEODRIVER=offscreen displaydemo [out.png]
// Nested turned and mirrored pictures, a sheared one, a screen-blended glow
// over them, and wrapped bitmap text in an outlined box.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "core/Loop.h"
#include "display/BitmapFont.h"
#include "display/Engine.h"
#include "display/Image.h"
#include "display/Shape.h"
#include "display/TextField.h"
#include "media/ImageFile.h"
#include "platform/Window.h"

namespace {

constexpr double pi = std::numbers::pi;

// An "F" on a pale card: its turn and mirroring show at a glance.
media::BitmapPtr letterCard(uint32_t card, uint32_t ink) {
  auto b = std::make_shared<media::Bitmap>(96, 128, true, card);
  b->fillRect({24, 16, 16, 96}, ink);
  b->fillRect({24, 16, 52, 16}, ink);
  b->fillRect({24, 56, 36, 14}, ink);
  return b;
}

// A soft white disc fading out to transparent.
media::BitmapPtr glow(int size) {
  auto b = std::make_shared<media::Bitmap>(size, size, true, 0);
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
      const double a = d >= 1 ? 0 : (1 - d) * (1 - d);
      b->setPixel32(x, y, (static_cast<uint32_t>(a * 255) << 24) | 0xFFF0C0);
    }
  return b;
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "displaydemo.png";
  try {
    core::Loop loop;
    plat::Window window(plat::Window::Options{"display demo", 1024, 768, false});
    gpu::Engine engine(window, loop, {0, 0, 1024, 768}, 512, 384);
    engine.setClearColor(0x23313F);
    gpu::Renderer& r = engine.renderer();
    gpu::Stage& stage = engine.stage();

    const std::string fonts = std::string(MOSSBANK_SOURCE_ASSETS) + "/fonts/";
    const media::ImageResult page = media::loadImageFile(fonts + "allgemeineBitmap.png");
    if (!page) throw std::runtime_error("font page: " + page.error);
    gpu::registerBitmapFont(gpu::BitmapFont::fromXml(gpu::Texture::fromBitmap(r, page.bitmap),
                                                     readText(fonts + "AllgemeineXml.xml")));

    const auto card = gpu::Texture::fromBitmap(r, letterCard(0xFFF4E9D0, 0xFF2D6A4F));
    const auto warm = gpu::Texture::fromBitmap(r, letterCard(0xFFFFD6A5, 0xFFB23A48));

    // Left: a turned holder with an upright card, and inside it a mirrored,
    // further turned holder with another card.
    auto outer = std::make_shared<gpu::Sprite>();
    outer->setX(120);
    outer->setY(150);
    outer->setRotation(pi / 8);
    auto plain = std::make_shared<gpu::Image>(card);
    plain->setScale(0.8);
    outer->addChild(plain);
    auto inner = std::make_shared<gpu::Sprite>();
    inner->setX(150);
    inner->setY(20);
    inner->setScaleX(-1);
    inner->setRotation(-pi / 6);
    auto mirrored = std::make_shared<gpu::Image>(warm);
    mirrored->setPivotX(48);
    mirrored->setPivotY(64);
    mirrored->setX(-20);
    mirrored->setY(60);
    mirrored->setScale(0.7);
    inner->addChild(mirrored);
    outer->addChild(inner);
    stage.addChild(outer);

    // A sheared card, set through a matrix as keyframes do.
    auto sheared = std::make_shared<gpu::Image>(card);
    sheared->setTransformationMatrix({0.6, 0.25, 0, 0.6, 60, 250});
    stage.addChild(sheared);

    // A glow screened over the left pictures.
    auto light = std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(r, glow(200)));
    light->setX(90);
    light->setY(60);
    light->setBlendMode(gpu::BlendMode::Screen);
    stage.addChild(light);

    // Right: wrapped text in its box.
    auto box = gpu::Shape::rectangle(220, 200, {0xFFFFFF, 0.12}, gpu::Shape::Outline{2, {0xFFFFFF, 0.6}});
    box->setX(270);
    box->setY(90);
    stage.addChild(box);
    auto text = std::make_shared<gpu::TextField>(
        220, 200, "Did you know? Sheep can recognise the faces of up to fifty other sheep.", "Allgemeine", 26);
    text->setX(270);
    text->setY(90);
    stage.addChild(text);
    auto dot = gpu::Shape::circle(10, {0xFF5A5F, 0.9});
    dot->setX(480);
    dot->setY(330);
    stage.addChild(dot);

    std::string error;
    if (!engine.writeFramePng(out, &error)) throw std::runtime_error(error);
    std::printf("wrote %s (%d draw calls, text %s)\n", out.c_str(), engine.drawCalls(),
                text->fitted() ? "fits" : "does not fit");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "displaydemo: %s\n", e.what());
    return 1;
  }
  return 0;
}
