#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavolux::fuzz {

// Damages good inputs. It draws from a generator of its own, so that a seed names the same damage every time.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    // The text of `good` with one to three of its parts dropped, retyped, blown up or put out of range. It
    // may hold what a tree cannot: numbers beyond 64 bits and nesting deeper than any parser accepts.
    std::string Json(nlohmann::json good);
    // Valid UTF-8, so that it can travel inside JSON; `Bytes` may hold anything.
    std::string Frame(std::string_view good);
    std::string Bytes(std::string_view good);
    // Mostly a success, now and then a refusal, an odd code, or a rejected login.
    int Status();

    std::size_t Below(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }

private:
    void DamageOnePart(nlohmann::json& root);
    nlohmann::json OtherType(const nlohmann::json& old);
    nlohmann::json OutOfRange(const nlohmann::json& old);
    nlohmann::json Oversized();
    nlohmann::json OddId();
    // A stand-in that the finished text replaces with `text` as it stands.
    nlohmann::json Raw(std::string text);
    std::string Cut(std::string_view good);
    template <class Options>
    const auto& Pick(const Options& options) {
        return options[Below(std::size(options))];
    }

    std::mt19937_64 random;
    std::vector<std::string> raws;
};

}  // namespace tavolux::fuzz
