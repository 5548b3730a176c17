// The window when memory runs out while a new shape is appended. This program replaces the
// global operator new, so it runs apart from the other window tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "PellitFixture.h"
#include "ReplacedAllocation.h"
#include "runtime/Exceptions.h"

namespace {

// Armed on one thread at a time: allocations of other threads are never failed or recorded.
struct TBlock {
  void* Address;
  std::size_t Size;
  bool Freed;
};
constexpr int kMaxBlocks = 8;
thread_local int allocationsBeforeFailure = -1;  // -1: disarmed
thread_local TBlock blocks[kMaxBlocks];
thread_local int blockCount = 0;

void* Allocate(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;  // one failure only
    throw std::bad_alloc();
  }
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  if (allocationsBeforeFailure > 0) {
    --allocationsBeforeFailure;
    if (blockCount < kMaxBlocks) blocks[blockCount++] = {p, size, false};
  }
  return p;
}

void Deallocate(void* p) noexcept {
  for (int i = 0; i < blockCount; ++i)
    if (blocks[i].Address == p) blocks[i].Freed = true;
  std::free(p);
}

// Lets `succeeding` allocations of this thread through, recording them, and fails the next.
class TAllocationFailure {
 public:
  explicit TAllocationFailure(int succeeding) {
    blockCount = 0;
    allocationsBeforeFailure = succeeding;
  }
  TAllocationFailure(const TAllocationFailure&) = delete;
  TAllocationFailure& operator=(const TAllocationFailure&) = delete;
  ~TAllocationFailure() { allocationsBeforeFailure = -1; }

  bool Happened() const { return allocationsBeforeFailure == -1; }
  std::vector<TBlock> BlocksBefore() const { return {blocks, blocks + blockCount}; }
};

}  // namespace

void* TestAllocate(std::size_t size) { return Allocate(size); }
void TestDeallocate(void* block) noexcept { Deallocate(block); }

namespace pellit {
namespace {

struct NewShapeCase {
  const char* Name;
  ui::TButton* TForm1::* Field;
  void (TForm1::*Press)(runtime::TObject*);
  std::size_t ShapeSize;
  ui::TButton* TForm1::* NextField;
  TShapeFacts Next;  // what the other button makes next: the failed press spent its draws
};
void PrintTo(const NewShapeCase& c, std::ostream* os) { *os << c.Name; }

const NewShapeCase kCases[] = {
    {"Square", &TForm1::btnNewSquare, &TForm1::btnNewSquareClick, sizeof(TSquare), &TForm1::btnNewMark,
     Mark({144, 64})},
    {"Mark", &TForm1::btnNewMark, &TForm1::btnNewMarkClick, sizeof(TMark), &TForm1::btnNewSquare,
     Square({144, 64}, 44, 57)},
};

class NewShapeWithoutMemory : public PellitWindow, public ::testing::WithParamInterface<NewShapeCase> {
 protected:
  // The empty list must grow for its first entry: the shape's own block is the one allocation
  // the press makes before that.
  void ExpectTheShapeWasMadeAndFreed(const TAllocationFailure& failure) const {
    ASSERT_TRUE(failure.Happened());
    const std::vector<TBlock> before = failure.BlocksBefore();
    ASSERT_EQ(before.size(), 1u) << "the failure did not hit the list's growth";
    EXPECT_EQ(before[0].Size, GetParam().ShapeSize);
    EXPECT_TRUE(before[0].Freed) << "the new shape outlived the handler";
  }
};

TEST_P(NewShapeWithoutMemory, TheErrorPassesThroughTheHandlerWhichFreesTheShapeAndAsksForNoRepaint) {
  const std::int64_t paints = PaintsAfterEvents();
  {
    TAllocationFailure failure(1);
    EXPECT_THROW((Form1->*GetParam().Press)(Form1->*GetParam().Field), runtime::EOutOfMemory);
    ExpectTheShapeWasMadeAndFreed(failure);
  }
  EXPECT_EQ(Form1->ShapesForTesting().Count(), 0);
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore);
  EXPECT_EQ(PaintsAfterEvents(), paints) << "a repaint was requested";

  Click(GetParam().NextField);
  EXPECT_EQ(ShapesNow(), std::vector<TShapeFacts>{GetParam().Next});
}

TEST_P(NewShapeWithoutMemory, PressedAsTheUserDoesTheErrorBoxShowsItAndTheWindowGoesOn) {
  PaintsAfterEvents();
  // Requests, not paints: closing the box uncovers the paint box, which some systems repaint.
  const std::int64_t requests = Form1->PaintBox1->RepaintRequestsForTesting();
  bool fromTheList = false;
  const auto boxes = ui::testing::ErrorBoxesDuring([&] {
    TAllocationFailure failure(1);
    // The button's bound handler, run by the dispatcher as a press runs it; the catch only
    // looks at the error on its way to the box.
    ui::TButton* button = Form1->*GetParam().Field;
    ui::TApplication::Instance().Dispatch([&] {
      try {
        button->OnClick(button);
      } catch (const runtime::EOutOfMemory&) {
        fromTheList = true;
        throw;
      }
    });
    ExpectTheShapeWasMadeAndFreed(failure);
  });
  EXPECT_TRUE(fromTheList) << "the failure was not the list's";
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Out of memory.");
  EXPECT_EQ(boxes[0].Title, ui::TApplication::Instance().Title());
  EXPECT_TRUE(boxes[0].ErrorIcon);
  EXPECT_EQ(Form1->ShapesForTesting().Count(), 0);
  EXPECT_EQ(runtime::TInterfacedObject::LiveInstancesForTesting(), liveBefore);
  EXPECT_EQ(Form1->PaintBox1->RepaintRequestsForTesting(), requests) << "a repaint was requested";

  Click(GetParam().NextField);
  EXPECT_EQ(ShapesNow(), std::vector<TShapeFacts>{GetParam().Next});
  EXPECT_TRUE(EachHeldOnlyByTheList());
}

INSTANTIATE_TEST_SUITE_P(Pellit, NewShapeWithoutMemory, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

}  // namespace
}  // namespace pellit
