// Writes the fuzzer's seed corpus: a few short games, each a file of encoded actions.
#include "game/catalogue.h"
#include "game/messages.h"
#include "game/rules.h"
#include "tests/support/game/actions.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace game::support;
using game::AnswerButton;
using game::DownButton;
using game::SetButton;
using game::UpButton;

// Builds a fixed list of named action sequences and writes each one, encoded, to its own file in
// the directory given on the command line. Inside seeds(), literal actions are mixed with the
// moves that solve() and lose() append to the caller's list, and main() encodes the results in
// order. No game is played here: the moves come from the catalogue's data, so a sequence must set
// up a puzzle before the moves worked out for it.
Action click(game::ButtonId button) {
    return ClickButton{button};
}

// Choose each empty cell's answer piece and put it down, in cell order.
void solve(std::vector<Action>& actions, int number) {
    // Dereferenced below without a check, so the number must be one the catalogue holds, 1 to 10.
    const auto puzzle = game::puzzleCatalogue(number);
    for (int cell = 0; cell < game::CellCount; ++cell) {
        if (puzzle->givenDigits.at(cell) == 0) {
            // The tile goes first, as it chooses the piece the cell click puts down. In puzzle 1,
            // cell 0 has the answer 3, which gives tile 2 and then cell 0.
            actions.emplace_back(ClickTile{puzzle->answerDigits.at(cell) - 1});
            actions.emplace_back(ClickCell{cell});
        }
    }
}

// Ten clicks on a given cell: ten misses.
void lose(std::vector<Action>& actions, int givenCell) {
    for (int i = 0; i < game::MissLimit; ++i) {
        actions.emplace_back(ClickCell{givenCell});
    }
}

// The name becomes the file name, so it must be unique: a later seed of the same name would
// overwrite the earlier file.
struct Seed {
    const char* name;
    std::vector<Action> actions;
};

std::vector<Seed> seeds() {
    std::vector<Seed> all;

    Seed solveOne{"solve-puzzle-1", {SetPuzzle{1}, Tick{}}};
    solve(solveOne.actions, 1);
    all.push_back(solveOne);

    // Cell 7 is given in puzzle 1; after the loss, clicks count nothing.
    Seed loss{"ten-miss-loss", {SetPuzzle{1}, ClickTile{1}}};
    lose(loss.actions, 7);
    loss.actions.insert(loss.actions.end(), {ClickCell{0}, Tick{}, click(SetButton)});
    all.push_back(loss);

    // Misses after a win rebuild the success message; the tenth lands on a full board.
    Seed afterWin{"misses-after-a-win", {SetPuzzle{10}}};
    solve(afterWin.actions, 10);
    // Cell 0 is one of the given cells of puzzle 10.
    lose(afterWin.actions, 0);
    all.push_back(afterWin);

    Seed stepper{"stepper", {}};
    // One press more than there are puzzles, to push against the upper end.
    for (int i = 0; i < 11; ++i) {
        stepper.actions.emplace_back(click(UpButton));
    }
    // From 99, up writes the highest number instead of 100. From 2.5 the arrows move by whole
    // steps and keep the fraction, and from -5 up gives -4, since it tests only the upper bound.
    stepper.actions.insert(stepper.actions.end(),
                           {click(SetButton), click(DownButton), click(DownButton),
                            click(SetButton), TypeText{"99"}, click(UpButton), click(UpButton),
                            click(DownButton), TypeText{"2.5"}, click(UpButton), click(DownButton),
                            click(DownButton), click(DownButton), TypeText{"-5"}, click(UpButton),
                            click(SetButton)});
    all.push_back(stepper);

    all.push_back({"full-width-numbers",
                   {TypeText{"１０"}, click(SetButton), TypeText{"　３　"}, click(SetButton),
                    TypeText{"＋４"}, click(SetButton), TypeText{"２．５"}, click(UpButton),
                    click(SetButton), TypeText{"－１"}, click(DownButton)}});

    // The bytes FF and FE occur nowhere in UTF-8, E3 81 and EF BC are three-byte sequences cut
    // short, and 80 is a continuation byte without a lead. EF BC 91 is the complete form, a
    // full-width 1. The text with a null inside needs its explicit length, or it would end at the
    // 3.
    all.push_back({"malformed-utf8",
                   {TypeText{"\xFF\xFE"}, click(SetButton), TypeText{"\xE3\x81"}, click(SetButton),
                    TypeText{"1\x80"}, click(UpButton), TypeText{"\xEF\xBC\x91"}, click(SetButton),
                    TypeText{"\xEF\xBC"}, click(SetButton), TypeText{std::string("3\0", 2)},
                    click(SetButton)}});

    all.push_back(
        {"odd-texts",
         {TypeText{""}, click(SetButton), TypeText{"abc"}, click(SetButton), click(UpButton),
          TypeText{"1e1"}, click(SetButton), TypeText{" 7 "}, click(SetButton),
          TypeText{"12345678901234567890"}, click(UpButton), click(DownButton)}});

    // Nine full runs of ticks take the clock past its bound of 32,767 seconds.
    Seed marathon{"long-tick-run", {SetPuzzle{3}}};
    for (int run = 0; run < 9; ++run) {
        marathon.actions.emplace_back(Ticks{LongTickRun});
    }
    // This tick arrives with the clock already at its bound; the clicks then make a move in that
    // state.
    marathon.actions.insert(marathon.actions.end(), {Tick{}, ClickTile{0}, ClickCell{1}});
    all.push_back(marathon);

    all.push_back({"answer-view",
                   {ClickCell{0}, click(AnswerButton), ClickCell{0}, ClickCell{5},
                    click(AnswerButton), SetPuzzle{2}, click(AnswerButton), ClickTile{0},
                    ClickCell{0}, click(AnswerButton), ClickCell{0}}});

    // Numbers without a puzzle start the clock and leave the board; play goes on
    // against the old answer.
    Seed noPuzzle{"no-puzzle-set-ups",
                  {SetPuzzle{0}, click(AnswerButton), ClickCell{3}, SetPuzzle{4}}};
    // Like 0 above, 11 and 12 lie outside the catalogue, while 4 lies inside it.
    noPuzzle.actions.insert(noPuzzle.actions.end(), {ClickTile{0}, ClickCell{4}, SetPuzzle{11},
                                                     Tick{}, ClickCell{4}, SetPuzzle{12}});
    all.push_back(noPuzzle);

    // One release follows a cell click, not a press, so an unpaired release is covered too.
    all.push_back(
        {"press-and-release",
         {SetPuzzle{5}, PressTile{1}, ReleaseTile{false}, ClickCell{3}, PressTile{2},
          ReleaseTile{true}, PressTile{game::SelectionBoxIndex}, ReleaseTile{true}, ClickCell{3},
          ReleaseTile{true}, ClickTile{game::SelectionBoxIndex}, ClickCell{0}}});

    Seed restart{"set-up-mid-game", {SetPuzzle{6}, Ticks{90}}};
    solve(restart.actions, 6);
    // Each filled cell took two actions, so dropping four leaves cells 14 and 15 empty and the
    // game unfinished when puzzle 6 is set again.
    restart.actions.resize(restart.actions.size() - 4);
    restart.actions.insert(restart.actions.end(), {ClickCell{0}, SetPuzzle{6}, Ticks{5}});
    solve(restart.actions, 6);
    all.push_back(restart);

    return all;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus <directory>\n");
        return 2;
    }
    const std::filesystem::path directory{argv[1]};
    std::filesystem::create_directories(directory);
    for (const Seed& seed : seeds()) {
        const auto bytes = encodeActions(seed.actions);
        // Binary mode keeps the encoded bytes from newline translation on Windows.
        std::ofstream file{directory / seed.name, std::ios::binary | std::ios::trunc};
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // A failed open also leaves the stream in a failed state, so this test reports it too.
        // Files written before the failure stay.
        if (!file) {
            std::fprintf(stderr, "make_corpus: cannot write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}
