// The byte encoding of the player's actions: what the fuzzer's inputs and the seed corpus mean.
#include "tests/support/game/actions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::support {
namespace {

// Encodes a list of actions into one run of bytes and expects the same list back. As the actions
// follow one another, one that wrote or read a byte too many would also upset those behind it.
TEST(TheEventEncoding, DecodesEveryEventItEncodesBackToTheSameEvent) {
    // The operands are taken at the ends of their ranges. Texts of 14 and 15 bytes stand on either
    // side of the change in form: the opcode's low nibble holds a length up to 14, and 15 means
    // that the length follows in its own byte. The text with a zero byte gives its length, 4,
    // because a plain C string would end there.
    const std::vector<Action> actions{
        PressTile{0},
        PressTile{3},
        PressTile{SelectionBoxIndex},
        ReleaseTile{true},
        ReleaseTile{false},
        ClickTile{2},
        ClickTile{SelectionBoxIndex},
        ClickCell{0},
        ClickCell{15},
        ClickButton{SetButton},
        ClickButton{AnswerButton},
        ClickButton{UpButton},
        ClickButton{DownButton},
        Tick{},
        Ticks{1},
        Ticks{MaxShortTickRun},
        Ticks{LongTickRun},
        TypeText{""},
        TypeText{"１"},
        TypeText{std::string(14, '7')},
        TypeText{std::string(15, '7')},
        TypeText{std::string("\xFF\xFE\x00\x80", 4) + std::string(200, 'x')},
        TypeText{std::string(MaxTypedBytes, '\xE3')},
        SetPuzzle{0},
        SetPuzzle{HighestSetNumber},
    };
    const auto decoded = decodeActions(encodeActions(actions));
    // Stops the test on a wrong count, before the loop pairs up actions that do not belong
    // together.
    ASSERT_EQ(decoded.size(), actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(decoded.at(i), actions.at(i))
            << describe(actions.at(i)) << " came back as " << describe(decoded.at(i));
    }
}

// Bytes and the actions they must decode to. These go one way only, since several bytes can mean
// the same action and the encoder can write just one of them.
struct DecodeCase {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<Action> actions;

    // GoogleTest prints a parameter through this operator, so a failure names the case instead of
    // dumping its bytes.
    friend std::ostream& operator<<(std::ostream& out, const DecodeCase& c) {
        return out << c.what;
    }
};

class DecodingBytes : public testing::TestWithParam<DecodeCase> {};

// The high nibble names the kind of action and the low nibble carries its operand, which wraps
// where it has more values than the kind needs. Tiles wrap at 5, with 4 for the box: 0x09 is 9 mod
// 5 = 4, the box, and 0x0A gives tile 0. Buttons wrap at 4, so 0x85 is button 1, the answer
// button. Set-ups wrap at 13: 0xCC is 12, 0xCD is 0 and 0xCF is 2.
TEST_P(DecodingBytes, GivesTheEventsTheOpcodesName) {
    const auto decoded = decodeActions(GetParam().bytes);
    ASSERT_EQ(decoded.size(), GetParam().actions.size());
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(decoded.at(i), GetParam().actions.at(i))
            << "came back as " << describe(decoded.at(i));
    }
}

// A short tick run adds one to its next byte, so 0xFF means 256 ticks and 0x00 means 1; a run of
// none cannot be written. Input that ends early still decodes: 0xB5 promises five bytes of text
// and takes the two that are there. After 0xBF the length 2 ends the text in the middle of a
// character, and the 0x41 behind it is read as a click on cell 1.
INSTANTIATE_TEST_SUITE_P(
    Opcodes, DecodingBytes,
    testing::Values(
        DecodeCase{"nothing", {}, {}},
        DecodeCase{"tile operands wrap over the four tiles and the box",
                   {0x04, 0x09, 0x0A, 0x2E},
                   {PressTile{SelectionBoxIndex}, PressTile{SelectionBoxIndex}, PressTile{0},
                    ClickTile{SelectionBoxIndex}}},
        DecodeCase{"board clicks take four nibbles and three more",
                   {0x40, 0x5F, 0x73, 0xD1, 0xFF},
                   {ClickCell{0}, ClickCell{15}, ClickCell{3}, ClickCell{1}, ClickCell{15}}},
        DecodeCase{"button operands name the set, answer, up and down buttons in turn",
                   {0x80, 0x81, 0x82, 0x83},
                   {ClickButton{SetButton}, ClickButton{AnswerButton}, ClickButton{UpButton},
                    ClickButton{DownButton}}},
        DecodeCase{
            "button and set-up operands wrap",
            {0x85, 0xC0, 0xCC, 0xCD, 0xCF},
            {ClickButton{AnswerButton}, SetPuzzle{0}, SetPuzzle{12}, SetPuzzle{0}, SetPuzzle{2}}},
        DecodeCase{"a short tick run takes the next byte",
                   {0xA3, 0xFF, 0xA0, 0x00},
                   {Ticks{256}, Ticks{1}}},
        DecodeCase{"a long tick run is one byte", {0xAF, 0x9A}, {Ticks{4096}, Tick{}}},
        DecodeCase{"a tick run cut off counts the missing byte as 0", {0xA3}, {Ticks{1}}},
        DecodeCase{"a text cut off keeps what is there", {0xB5, 'a', 'b'}, {TypeText{"ab"}}},
        DecodeCase{"a long text cut off before its length is empty", {0xBF}, {TypeText{""}}},
        DecodeCase{"a long text takes its length from the next byte",
                   {0xBF, 0x02, 0xEF, 0xBC, 0x41},
                   {TypeText{"\xEF\xBC"}, ClickCell{1}}},
        DecodeCase{
            "releases read the low bit", {0x10, 0x13}, {ReleaseTile{false}, ReleaseTile{true}}}));

// Decoding wraps an operand, but encoding must refuse one out of range; otherwise the bytes would
// come back as a different action.
TEST(TheEventEncoding, RefusesOperandsItCannotCarry) {
    // Most values lie just outside a range. Ticks 257 is one past the short run, while 4095 and
    // 4097 surround 4096, the one long run there is. PressTile 4 is refused although operand 4
    // means the box, because an action names the box by SelectionBoxIndex. The two buttons are a
    // text box's id and a set button with an array index.
    const std::vector<Action> actions{PressTile{4},
                                      PressTile{-1},
                                      ClickTile{10},
                                      ClickCell{16},
                                      ClickCell{-1},
                                      ClickButton{ButtonId{{Control::PuzzleNumberBox}}},
                                      ClickButton{ButtonId{{Control::SetButton, 2}}},
                                      Ticks{0},
                                      Ticks{257},
                                      Ticks{4095},
                                      Ticks{4097},
                                      SetPuzzle{13},
                                      SetPuzzle{-1},
                                      TypeText{std::string(MaxTypedBytes + 1, 'x')}};
    for (const Action& action : actions) {
        // Each action is encoded alone, so one that throws cannot hide another that is wrongly
        // accepted.
        EXPECT_THROW(encodeActions({action}), std::invalid_argument) << describe(action);
    }
}

} // namespace
} // namespace game::support
