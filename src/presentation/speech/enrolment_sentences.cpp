#include "enrolment_sentences.h"

namespace lexavo {

// English whatever the interface language: the model they adapt is English. Every word must be
// in the speech model's dictionary.
const QStringList &enrolmentSentences() {
    static const QStringList sentences{
        QStringLiteral("Please read each sentence in your normal speaking voice."),
        QStringLiteral("The yellow boat drifted slowly past the old stone bridge."),
        QStringLiteral("My brother thinks the weather will change before Thursday."),
        QStringLiteral("She bought fresh bread, cheese and grapes at the village market."),
        QStringLiteral("A loud voice echoed through the empty school hallway."),
        QStringLiteral("We measured the length of the garden with a wooden ruler."),
        QStringLiteral("The judge asked the witness to explain what happened that night."),
        QStringLiteral("Four young children played chess under the huge oak tree."),
        QStringLiteral("Thick fog covered the harbor until nearly noon."),
        QStringLiteral("He poured a cup of hot coffee and opened the morning paper."),
        QStringLiteral("The pilot checked the engine twice before the flight."),
        QStringLiteral("Our neighbors painted their fence a pale shade of green."),
        QStringLiteral("Good music can make a long journey feel much shorter."),
        QStringLiteral("The zoo keeper fed the zebras hay and fresh vegetables."),
        QStringLiteral("Please keep the receipt in case you need to return the shoes."),
        QStringLiteral("A sudden storm knocked down power lines across the valley."),
        QStringLiteral("The choir sang a joyful song at the end of the evening."),
        QStringLiteral("Bring your own pencil, eraser and a blank sheet of paper."),
        QStringLiteral("The scientist pointed out a tiny error in the final report."),
        QStringLiteral("Our train leaves the station at quarter past seven."),
        QStringLiteral("Whales and dolphins often swim together in warm water."),
        QStringLiteral("The museum displays a rare collection of ancient coins."),
        QStringLiteral("Could you switch off the lights when you leave the office?"),
        QStringLiteral("The farmer usually wakes up early to milk the cows."),
        QStringLiteral("Nobody expected the quiet student to win the debate."),
    };
    return sentences;
}

} // namespace lexavo
