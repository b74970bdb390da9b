// Records compared member by member, bit for bit, so that a failing test
// names the first member (and element) that differs and both its values.
// The list of a record's members is checked against its layout, so that a
// member added to the record and not to the list is found. The same list
// shows a record as its elements and their values, for tables a reviewer
// reads.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace test_support {

namespace record_fields {

template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// A value as text that gives back its bits: a float as the shortest text
// that reads back to it, a byte as its number, a text in quotes with its
// quotes and backslashes after a backslash, so that its end is plain.
template <typename T>
std::string Shown(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    std::string shown = "\"";
    for (const char c : value) {
      if (c == '"' || c == '\\') shown += '\\';
      shown += c;
    }
    return shown + '"';
  } else if constexpr (std::is_floating_point_v<T>) {
    std::array<char, 64> text;
    return std::string(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
  } else {
    return std::to_string(+value);
  }
}

// One element of a record as a listing shows it: the record's name, the
// member with its indices ("Thickness[3]", "TopBlock.Width") and the value.
struct ListedMember {
  std::string_view record;  // the name of the member list, which outlives it
  std::string member;
  std::string value;
};
using Listing = std::vector<ListedMember>;

// `value`'s elements appended to `listing`, an array's element by element,
// a struct without a member list of its own as its bytes in hex.
template <typename T>
void List(const T& value, std::string_view record, const std::string& member, Listing& listing) {
  if constexpr (IsArray<T>::value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      List(value[i], record, member + "[" + std::to_string(i) + "]", listing);
    }
  } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
    listing.push_back({record, member, Shown(value)});
  } else {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::ostringstream hex;
    for (std::size_t i = 0; i < sizeof(T); ++i) hex << std::hex << std::setw(2) << std::setfill('0') << +bytes[i];
    listing.push_back({record, member, hex.str()});
  }
}

// Where a and b first differ, as "[i][j]: x vs y"; "" when they agree bit
// for bit. A struct within a record is named down to its byte.
template <typename T>
std::string FirstDifference(const T& a, const T& b) {
  if constexpr (IsArray<T>::value) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      const std::string difference = FirstDifference(a[i], b[i]);
      if (!difference.empty()) return "[" + std::to_string(i) + "]" + difference;
    }
    return "";
  } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
    const bool same = std::is_same_v<T, std::string> ? a == b : std::memcmp(&a, &b, sizeof(T)) == 0;
    return same ? "" : ": " + Shown(a) + " vs " + Shown(b);
  } else {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      if (x[i] != y[i]) return ", byte " + std::to_string(i) + " of " + std::to_string(sizeof(T));
    }
    return "";
  }
}

// FNV-1a, 64 bits: a record's members, each in its own bytes, folded into
// one number that a file of expected values can hold.
class Digest {
 public:
  template <typename T>
  void Add(const T& value) {
    if constexpr (IsArray<T>::value) {
      for (const auto& element : value) Add(element);
    } else if constexpr (std::is_same_v<T, std::string>) {
      AddBytes(value.data(), value.size());
      AddBytes("", 1);
    } else {
      static_assert(std::is_trivially_copyable_v<T>);
      AddBytes(&value, sizeof(T));
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 0x100000001b3ull;
    }
  }
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace record_fields

template <typename Record>
class RecordFields {
 public:
  explicit RecordFields(std::string name) : name_(std::move(name)) {}

  template <typename Member>
  RecordFields& Add(Member Record::*member, const char* name) {
    return AddField(member, name, "",
                    [member](const Record& a, const Record& b) {
                      return record_fields::FirstDifference(a.*member, b.*member);
                    },
                    [member](const Record& a, record_fields::Digest& digest) { digest.Add(a.*member); },
                    [member](const Record& a, std::string_view record, const std::string& name,
                             record_fields::Listing& listing) {
                      record_fields::List(a.*member, record, name, listing);
                    });
  }

  // A struct member named down to its own members by their list.
  template <typename Member>
  RecordFields& Add(Member Record::*member, const char* name, const RecordFields<Member>& parts) {
    return AddField(member, name, parts.Uncovered(),
                    [member, parts](const Record& a, const Record& b) {
                      const std::string difference = parts.MemberDifference(a.*member, b.*member);
                      return difference.empty() ? difference : "." + difference;
                    },
                    [member, parts](const Record& a, record_fields::Digest& digest) { parts.AddTo(digest, a.*member); },
                    [member, parts](const Record& a, std::string_view record, const std::string& name,
                                    record_fields::Listing& listing) {
                      parts.ListMembers(a.*member, record, name + ".", listing);
                    });
  }

  const std::string& Name() const { return name_; }

  // Every listed member of `a` added to `digest`, in the list's order.
  void AddTo(record_fields::Digest& digest, const Record& a) const {
    for (const Field& field : fields_) field.add(a, digest);
  }

  // Every element of the listed members of `a`, in the list's order, named
  // as FirstDifference names them.
  record_fields::Listing Listing(const Record& a) const {
    record_fields::Listing listing;
    ListMembers(a, name_, "", listing);
    return listing;
  }

  // "Record.Member[i]: x vs y" for the first member, in the list's order,
  // whose values differ; "" when all agree.
  std::string FirstDifference(const Record& a, const Record& b) const {
    const std::string difference = MemberDifference(a, b);
    return difference.empty() ? difference : name_ + "." + difference;
  }

  // "Member[i]: x vs y", FirstDifference without the record's name.
  std::string MemberDifference(const Record& a, const Record& b) const {
    for (const Field& field : fields_) {
      const std::string difference = field.compare(a, b);
      if (!difference.empty()) return field.name + difference;
    }
    return "";
  }

  void ListMembers(const Record& a, std::string_view record, const std::string& prefix,
                   record_fields::Listing& listing) const {
    for (const Field& field : fields_) field.list(a, record, prefix + field.name, listing);
  }

  // "" when the list names the members in the record's order and covers it
  // all but the padding before a member's alignment, and so does the list
  // of each struct member named down to its members; else where it does not.
  std::string Uncovered() const {
    std::size_t end = 0;
    for (const Field& field : fields_) {
      if (field.offset != RoundUp(end, field.align)) {
        return name_ + "." + field.name + " lies at byte " + std::to_string(field.offset) +
               ", not next after the member listed before it (byte " + std::to_string(end) + ")";
      }
      if (!field.partsUncovered.empty()) return name_ + "." + field.name + ": " + field.partsUncovered;
      end = field.offset + field.size;
    }
    if (RoundUp(end, alignof(Record)) == sizeof(Record)) return "";
    return name_ + " bytes " + std::to_string(end) + ".." + std::to_string(sizeof(Record)) +
           " follow the last member listed";
  }

 private:
  struct Field {
    std::string name;
    std::size_t offset, size, align;
    std::string partsUncovered;
    std::function<std::string(const Record&, const Record&)> compare;
    std::function<void(const Record&, record_fields::Digest&)> add;
    std::function<void(const Record&, std::string_view, const std::string&, record_fields::Listing&)> list;
  };

  template <typename Member, typename Compare, typename AddToDigest, typename List>
  RecordFields& AddField(Member Record::*member, const char* name, std::string partsUncovered, Compare compare,
                         AddToDigest add, List list) {
    const Record& probe = Probe();
    const auto offset = std::size_t(reinterpret_cast<const unsigned char*>(&(probe.*member)) -
                                    reinterpret_cast<const unsigned char*>(&probe));
    fields_.push_back({name, offset, sizeof(Member), alignof(Member), std::move(partsUncovered), std::move(compare),
                       std::move(add), std::move(list)});
    return *this;
  }

  static const Record& Probe() {
    static const Record probe{};
    return probe;
  }

  static std::size_t RoundUp(std::size_t offset, std::size_t align) { return (offset + align - 1) / align * align; }

  std::string name_;
  std::vector<Field> fields_;
};

}  // namespace test_support
