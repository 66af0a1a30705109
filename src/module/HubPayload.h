#pragma once
// The typed face of the hub's two pointer-sized values. Each id declares what it carries once,
// beside its constant in NotificationIds.h:
//
//   template <> struct HubPayload<kNotifyListMessageUpdated> : HubValues<const ChatMessageInfo*,
//   int> {};
//
// and SendHub / PostHub / HubRead (NotificationCenter.h) convert through that declaration
// only, so a send with another record, or a read as another record, does not compile. An id
// with no declaration cannot be sent or read through them at all.

#include <type_traits>

#include "win32/WinTypes.h"

template <UINT Id>
struct HubPayload;

template <class V1, class V2>
struct HubValues {
  using Value1 = V1;
  using Value2 = V2;
};

// The first value of a posted id whose payload lives on the heap: the hub owns it from the
// post on and frees it after the delivery, unless a handler takes it with TakePayload (then
// that handler deletes it). It is never sent.
template <class T>
struct HubOwned {
  using Type = T;
};

// True when two ids carry the same two types, which a relay from one to the other needs.
template <UINT A, UINT B>
inline constexpr bool kHubSamePayload =
    std::is_same_v<typename HubPayload<A>::Value1, typename HubPayload<B>::Value1>&&
        std::is_same_v<typename HubPayload<A>::Value2, typename HubPayload<B>::Value2>;

namespace hub_detail {

template <class T>
struct Owned : std::false_type {};
template <class T>
struct Owned<HubOwned<T>> : std::true_type {};

// What a handler reads for a declared type: an owned payload is read as its address.
template <class T>
struct Readable {
  using Type = T;
};
template <class T>
struct Readable<HubOwned<T>> {
  using Type = T*;
};

template <class T>
inline constexpr bool kCarriesAddress = std::is_pointer_v<T> || Owned<T>::value;

template <class T>
inline constexpr bool kConvertible =
    std::is_pointer_v<T> || std::is_integral_v<T> || std::is_enum_v<T> || Owned<T>::value;

// Integers travel sign-extended, addresses unchanged.
template <class T>
UINT_PTR ToRaw(T value) {
  static_assert(std::is_pointer_v<T> || std::is_integral_v<T> || std::is_enum_v<T>,
                "a hub value is a number or an address");
  if constexpr (std::is_pointer_v<T>) return reinterpret_cast<UINT_PTR>(value);
  else return static_cast<UINT_PTR>(static_cast<INT_PTR>(value));
}

template <class T>
T FromRaw(UINT_PTR raw) {
  static_assert(std::is_pointer_v<T> || std::is_integral_v<T> || std::is_enum_v<T>,
                "a hub value is a number or an address");
  if constexpr (std::is_pointer_v<T>) return reinterpret_cast<T>(raw);
  else if constexpr (std::is_same_v<T, bool>) return raw != 0;
  else return static_cast<T>(static_cast<INT_PTR>(raw));
}

}  // namespace hub_detail

// What HubRead gives a handler: the two values as their declared types.
template <UINT Id>
struct HubReadValues {
  typename hub_detail::Readable<typename HubPayload<Id>::Value1>::Type value1;
  typename hub_detail::Readable<typename HubPayload<Id>::Value2>::Type value2;
};

template <UINT Id>
HubReadValues<Id> HubRead(WPARAM value1, LPARAM value2) {
  using P = HubPayload<Id>;
  static_assert(
      hub_detail::kConvertible<typename P::Value1> && hub_detail::kConvertible<typename P::Value2>,
      "a hub value is a number or an address");
  return {hub_detail::FromRaw<decltype(HubReadValues<Id>::value1)>(value1),
          hub_detail::FromRaw<decltype(HubReadValues<Id>::value2)>(static_cast<UINT_PTR>(value2))};
}

// One value alone, for a handler that reads only that one.
template <UINT Id>
auto HubValue1(WPARAM value1) {
  return HubRead<Id>(value1, 0).value1;
}

template <UINT Id>
auto HubValue2(LPARAM value2) {
  return HubRead<Id>(0, value2).value2;
}
