/*
 * Plays a whole song on a renderer that counts the pages read, and compares the count after the
 * start with the one at the end, so that art first read during play shows as a difference.
 */
#include "engine/draw/screen/screen.h"
#include "support/fixtures/play_test.h"
#include "support/surroundings/counting_renderer.h"

namespace {

using RunArt = support::PlayTest;

TEST_F(RunArt, IsAllReadBeforeTheFirstTileFalls) {
    const auto renderer = std::make_shared<support::CountingRenderer>();
    setup.drawEveryFrame = true;
    prepare = [renderer] {
        engine::screen::SetRendererSource([renderer]() -> platform::Renderer& { return *renderer; });
    };
    StartWithPlayer();
    ReplaceChart(3, support::ChartOf("1 2~3 | 13 4 | 2 3"));
    StartRun(3);

    const int readAhead = renderer->pagesRead;
    Player().PlayToTheEnd();
    EXPECT_EQ(Record().GetStar, 3);
    EXPECT_EQ(renderer->pagesRead, readAhead);
}

}  // namespace
