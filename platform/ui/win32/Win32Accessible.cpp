/*
 * Answers WM_GETOBJECT for forms and controls with an object that lays a few facts of our own over
 * the system's. AnswerAccessibleObject finds the control or form behind the window, has LookOf
 * gather a TLook from it, wraps the system's standard object in a TAccessibleObject and returns
 * the result that carries it to the asking tool. The look is copied at that moment, so an object
 * already handed out does not follow later changes. A result of 0 stands for "no answer of ours"
 * throughout, and the window's usual handling then takes over. Windows of a system class get here
 * through AnsweringProc, once AnswerAccessibleObjectsOf has installed it.
 */
#include "Win32Accessible.h"

#include <initguid.h>
#include <oleacc.h>

#include <atomic>
#include <string>

#include "Win32Native.h"
#include "Win32Text.h"
#include "ui/Accelerator.h"

namespace ui {

namespace {

// oleacc and oleaut32 are loaded when an assistive tool first asks, not at every start: most
// starts have none, and the two are half a megabyte of the program's memory.
struct TAccessibilityApi {
  // The types come from the headers by decltype, which names the functions without calling them,
  // so the program gets no link-time need for either library.
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
  decltype(&::LresultFromObject) LresultFromObject = nullptr;
  decltype(&::SysAllocString) SysAllocString = nullptr;
};

template <class F>
void Bind(F& function, const wchar_t* library, const char* name) {
  // The module is never freed, because the pointers taken from it must stay valid until the
  // program ends. If the library or the function is absent, the pointer ends up null.
  const HMODULE module = LoadLibraryW(library);
  // Through a pointer to a function of no arguments, as GCC wants a cast between function types.
  if (module != nullptr)
    function = reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Nil when the system lacks one of them.
const TAccessibilityApi* AccessibilityApi() {
  // Bound once, on the first call, and safely so if two threads come together. A failure is
  // remembered too: a library that could not be loaded is not tried again in this run.
  static const TAccessibilityApi api = [] {
    TAccessibilityApi bound;
    Bind(bound.CreateStdAccessibleObject, L"oleacc.dll", "CreateStdAccessibleObject");
    Bind(bound.LresultFromObject, L"oleacc.dll", "LresultFromObject");
    Bind(bound.SysAllocString, L"oleaut32.dll", "SysAllocString");
    return bound;
  }();
  // All three or nothing, so whoever gets a non-null result may call any member without a further
  // check.
  const bool complete = api.CreateStdAccessibleObject != nullptr && api.LresultFromObject != nullptr &&
                        api.SysAllocString != nullptr;
  return complete ? &api : nullptr;
}

// Does not check for null: it is used only by TAccessibleObject, which is made only after
// AccessibilityApi has succeeded. The caller owns the returned string, which is null when memory
// runs out. The copy ends at the first zero character in the text.
BSTR NewText(const std::wstring& text) { return AccessibilityApi()->SysAllocString(text.c_str()); }

// The statuses <windows.h> names, which WinApi.h leaves undefined.
constexpr HRESULT kOk = 0;
// The cast keeps the bit pattern but makes the value negative, which is how an HRESULT tells
// failure from success.
constexpr HRESULT kNoInterface = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT kNilPointer = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000Eu);

// What ours adds to the system's object.
struct TLook {
  std::wstring Name;      // "": the system's
  LONG Role = 0;          // 0: the system's
  std::wstring Shortcut;  // "": the system's
  bool Hidden = false;    // drawing only: not among what a person uses or reads
};

// The type is checked first because lVal shares its storage with the VARIANT's other members and
// means something only for VT_I4. CHILDID_SELF is 0, so child 0 is the object itself and child 2
// is one of its parts.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's interfaces have no virtual destructor: their objects end only through Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// The system's object with our look; everything the look does not change is the system's answer.
class TAccessibleObject final : public IAccessible, public IOleWindow, public IEnumVARIANT {
 public:
  // Takes over the caller's reference to the system's object without adding one; the destructor
  // gives it back.
  TAccessibleObject(HWND window, IAccessible* system, TLook look)
      : FWindow(window), FSystem(system), FLook(std::move(look)) {}
  // A copy would release the same system object a second time.
  TAccessibleObject(const TAccessibleObject&) = delete;
  TAccessibleObject& operator=(const TAccessibleObject&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return kNilPointer;
    *object = nullptr;
    // The three bases each bring their own IUnknown, so the cast must name one. IUnknown always
    // goes through IAccessible, since COM tells whether two pointers are the same object by
    // comparing that pointer. IEnumVARIANT is offered only if the system's object has it.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible)
      *object = static_cast<IAccessible*>(this);
    else if (iid == IID_IOleWindow)
      *object = static_cast<IOleWindow*>(this);
    else if (iid == IID_IEnumVARIANT && SystemEnumerator() != nullptr)
      *object = static_cast<IEnumVARIANT*>(this);
    if (*object == nullptr) return kNoInterface;
    AddRef();
    return kOk;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++FCount; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local, as the members are gone after the delete.
    const ULONG left = --FCount;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return FSystem->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return FSystem->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return FSystem->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override {
    return FSystem->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
  }

  // IAccessible: our look for the object itself, the system's for the rest and its parts.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child) || FLook.Name.empty()) return FSystem->get_accName(child, name);
    if (name == nullptr) return kNilPointer;
    *name = NewText(FLook.Name);
    return *name != nullptr ? kOk : kOutOfMemory;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child) || FLook.Role == 0) return FSystem->get_accRole(child, role);
    if (role == nullptr) return kNilPointer;
    role->vt = VT_I4;
    role->lVal = FLook.Role;
    return kOk;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The system is asked first and our bit is added to its answer, so the other states survive:
    // 0x1 becomes 0x8001 for a hidden look. A failed answer, or one that is not a VT_I4, passes
    // unchanged.
    const HRESULT status = FSystem->get_accState(child, state);
    if (IsSelf(child) && FLook.Hidden && status == kOk && state != nullptr && state->vt == VT_I4)
      state->lVal |= STATE_SYSTEM_INVISIBLE;
    return status;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return FSystem->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return FSystem->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return FSystem->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return FSystem->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return FSystem->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return FSystem->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return FSystem->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    if (!IsSelf(child) || FLook.Shortcut.empty()) return FSystem->get_accKeyboardShortcut(child, keys);
    if (keys == nullptr) return kNilPointer;
    *keys = NewText(FLook.Shortcut);
    return *keys != nullptr ? kOk : kOutOfMemory;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return FSystem->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return FSystem->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return FSystem->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG how, VARIANT child) override {
    return FSystem->accSelect(how, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return FSystem->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return FSystem->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return FSystem->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return FSystem->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return FSystem->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return FSystem->put_accValue(child, value);
  }

  // IOleWindow: the window the object stands for, as WindowFromAccessibleObject asks.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (window == nullptr) return kNilPointer;
    *window = FWindow;
    return kOk;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IEnumVARIANT: the system's list of the parts, which AccessibleChildren walks.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* items, ULONG* fetched) override {
    // No null check here or in the three below: QueryInterface hands out this interface only once
    // SystemEnumerator has found one. The position belongs to the system's single enumerator, so
    // all holders of this object share it; Clone gives the system's copy, not a wrapper.
    return SystemEnumerator()->Next(count, items, fetched);
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override { return SystemEnumerator()->Skip(count); }
  HRESULT STDMETHODCALLTYPE Reset() override { return SystemEnumerator()->Reset(); }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override { return SystemEnumerator()->Clone(copy); }

 private:
  // Private, so that only Release can end the object.
  ~TAccessibleObject() {
    if (FEnumerator != nullptr) FEnumerator->Release();
    FSystem->Release();
  }

  // Asks the system's object at the first need and keeps the reference until the destructor. The
  // flag remembers a refusal, so the question is put only once.
  IEnumVARIANT* SystemEnumerator() {
    if (FEnumerator == nullptr && !FAskedForEnumerator) {
      FAskedForEnumerator = true;
      if (FSystem->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&FEnumerator)) != kOk)
        FEnumerator = nullptr;
    }
    return FEnumerator;
  }

  // Starts at 1 for the creator, which AnswerAccessibleObject gives up after handing the object
  // over.
  std::atomic<ULONG> FCount{1};
  HWND FWindow;
  IAccessible* FSystem;
  IEnumVARIANT* FEnumerator = nullptr;
  bool FAskedForEnumerator = false;
  TLook FLook;
};
#pragma GCC diagnostic pop

TLook LookOf(const TWin32Control& control) {
  TLook look;
  look.Name = WideText(control.AccessibleName());
  switch (control.Kind()) {
    case TWin32ControlKind::Button:
      // The button's own name and keys, as the system tells them for "&X" but not for "&&" (Wine 8).
      if (look.Name.empty()) look.Name = WideText(DisplayedCaption(control.Caption()));
      // A caption without an accelerator gives 0 and leaves the shortcut to the system; the letter
      // S gives "Alt+S".
      if (const char letter = AcceleratorIn(control.Caption()); letter != 0)
        look.Shortcut = std::wstring(L"Alt+") + static_cast<wchar_t>(letter);
      look.Role = ROLE_SYSTEM_PUSHBUTTON;
      break;
    case TWin32ControlKind::Memo: look.Role = ROLE_SYSTEM_TEXT; break;
    case TWin32ControlKind::PaintBox: look.Role = ROLE_SYSTEM_GRAPHIC; break;
    case TWin32ControlKind::Bevel: look.Hidden = true; break;
  }
  return look;
}

TLook LookOf(const TWin32Form& form) {
  TLook look;
  look.Name = WideText(form.Properties().Caption);
  // Other forms keep role 0, and so the system's role.
  if (form.Role() == native::TFormRole::Dialog) look.Role = ROLE_SYSTEM_DIALOG;
  return look;
}

// Everything but WM_GETOBJECT goes on to the class's own procedure, read from the class: a window
// property would cost the window system a request for every message the button takes.
LRESULT CALLBACK AnsweringProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT) {
    if (const LRESULT answer =
            Guarded(window, [&] { return AnswerAccessibleObject(window, wParam, lParam); }))
      return answer;
  }
  // The class still holds the original procedure, as only the window's own was replaced. Reading
  // the window's instead would return this function and recurse without end.
  const auto classProc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
  return CallWindowProcW(classProc, window, message, wParam, lParam);
}

}  // namespace

LRESULT AnswerAccessibleObject(HWND window, WPARAM flags, LPARAM objectId) {
  // Cutting to 32 bits makes both widenings of the id equal: 0x00000000FFFFFFFC and
  // 0xFFFFFFFFFFFFFFFC each become -4, which is OBJID_CLIENT.
  const auto id = static_cast<LONG>(objectId);
  TLook look;
  if (const TWin32Control* control = ControlOfWindow(window); control != nullptr && id == OBJID_CLIENT)
    look = LookOf(*control);
  else if (const TWin32Form* form = FormOfWindow(window);
           form != nullptr && (id == OBJID_CLIENT || id == OBJID_WINDOW))
    look = LookOf(*form);
  else
    return 0;
  // Asked only once the window and id are known to be ours, so other questions do not load the
  // libraries.
  const TAccessibilityApi* api = AccessibilityApi();
  if (api == nullptr) return 0;
  IAccessible* system = nullptr;
  if (api->CreateStdAccessibleObject(window, id, IID_IAccessible, reinterpret_cast<void**>(&system)) != kOk ||
      system == nullptr)
    return 0;
  auto* object = new TAccessibleObject(window, system, std::move(look));
  const LRESULT answer = api->LresultFromObject(IID_IAccessible, flags, static_cast<IAccessible*>(object));
  // LresultFromObject holds what it needs of its own, so the creator's reference goes here. If it
  // failed, this is the last one, and the system's object is released along with ours.
  object->Release();
  // A failure comes back as a negative error code, which must not reach the tool as an answer.
  return answer > 0 ? answer : 0;
}

// The tools that listen hear that the name changed; the next question gets the new one.
void TWin32Control::AccessibleNameChanged(const std::string& name) {
  // Stored before the event is sent, because a listener may ask for the name at once. The event
  // names OBJID_CLIENT, the one object AnswerAccessibleObject answers for a control.
  FAccessibleName = name;
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, FWindow, OBJID_CLIENT, CHILDID_SELF);
}

void AnswerAccessibleObjectsOf(HWND window) {
  // Replaces the procedure of this one window and does not keep the former one, since
  // AnsweringProc reads it from the class. A procedure put on the window earlier would therefore
  // be passed over.
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnsweringProc));
}

}  // namespace ui
