#pragma once

#include <cstdint>

#include "runtime/InterfaceEntry.h"
#include "runtime/Unknown.h"
#include "ui/Graphics.h"

namespace ui {
class TCanvas;
}

namespace pellit {

struct IDrawable : runtime::IUnknown {
  static constexpr runtime::TGUID IID = runtime::TGUID::FromText("{FFCD24F3-4FE8-11D3-B84D-0040F67455FE}");

  // Draws in the shape's colour and leaves the pen so; never touches the brush. The canvas is
  // only borrowed for the call.
  virtual void Draw(ui::TCanvas* Canvas) = 0;

 protected:
  ~IDrawable() = default;
};

struct IMovable : runtime::IUnknown {
  static constexpr runtime::TGUID IID = runtime::TGUID::FromText("{162EDFE1-EB8C-11D2-9086-0040F6741DE2}");

  virtual ui::TPoint GetPosition() = 0;
  virtual void SetPosition(const ui::TPoint& Point) = 0;
  // Up means a smaller Y.
  virtual void NudgeUp() = 0;
  virtual void NudgeDown() = 0;
  virtual void NudgeLeft() = 0;
  virtual void NudgeRight() = 0;

 protected:
  ~IMovable() = default;
};

struct ISizeable : runtime::IUnknown {
  static constexpr runtime::TGUID IID = runtime::TGUID::FromText("{162EDFE0-EB8C-11D2-9086-0040F6741DE2}");

  virtual std::int32_t GetWidth() = 0;
  virtual std::int32_t GetHeight() = 0;
  virtual void SetWidth(std::int32_t Value) = 0;
  virtual void SetHeight(std::int32_t Value) = 0;

 protected:
  ~ISizeable() = default;
};

struct IColored : runtime::IUnknown {
  static constexpr runtime::TGUID IID = runtime::TGUID::FromText("{EAE054E1-EB94-11D2-9086-0040F6741DE2}");

  virtual ui::TColor GetColor() = 0;
  virtual void SetColor(ui::TColor Color) = 0;

 protected:
  ~IColored() = default;
};

}  // namespace pellit

// Each interface's entry, one line a slot, written out: C++ makes no override from a method's name,
// so every slot is named once whatever does the binding. A template given the methods would move
// these lines, not save them, and through a pointer a virtual method would rebind to a later
// override, which the qualified call Self().C::Method() rules out.
template <class C>
class runtime::TInterfaceEntry<pellit::IDrawable, C> : public runtime::TBoundEntry<pellit::IDrawable, C> {
 public:
  using runtime::TBoundEntry<pellit::IDrawable, C>::TBoundEntry;
  void Draw(ui::TCanvas* Canvas) override { this->Self().C::Draw(Canvas); }

 protected:
  ~TInterfaceEntry() = default;
};

template <class C>
class runtime::TInterfaceEntry<pellit::IMovable, C> : public runtime::TBoundEntry<pellit::IMovable, C> {
 public:
  using runtime::TBoundEntry<pellit::IMovable, C>::TBoundEntry;
  ui::TPoint GetPosition() override { return this->Self().C::GetPosition(); }
  void SetPosition(const ui::TPoint& Point) override { this->Self().C::SetPosition(Point); }
  void NudgeUp() override { this->Self().C::NudgeUp(); }
  void NudgeDown() override { this->Self().C::NudgeDown(); }
  void NudgeLeft() override { this->Self().C::NudgeLeft(); }
  void NudgeRight() override { this->Self().C::NudgeRight(); }

 protected:
  ~TInterfaceEntry() = default;
};

template <class C>
class runtime::TInterfaceEntry<pellit::ISizeable, C> : public runtime::TBoundEntry<pellit::ISizeable, C> {
 public:
  using runtime::TBoundEntry<pellit::ISizeable, C>::TBoundEntry;
  std::int32_t GetWidth() override { return this->Self().C::GetWidth(); }
  std::int32_t GetHeight() override { return this->Self().C::GetHeight(); }
  void SetWidth(std::int32_t Value) override { this->Self().C::SetWidth(Value); }
  void SetHeight(std::int32_t Value) override { this->Self().C::SetHeight(Value); }

 protected:
  ~TInterfaceEntry() = default;
};

template <class C>
class runtime::TInterfaceEntry<pellit::IColored, C> : public runtime::TBoundEntry<pellit::IColored, C> {
 public:
  using runtime::TBoundEntry<pellit::IColored, C>::TBoundEntry;
  ui::TColor GetColor() override { return this->Self().C::GetColor(); }
  void SetColor(ui::TColor Color) override { this->Self().C::SetColor(Color); }

 protected:
  ~TInterfaceEntry() = default;
};
