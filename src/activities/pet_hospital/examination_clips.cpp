// The frames on which the examination room's clips make a sound or move the story on.

#include "activities/pet_hospital/examination.h"
#include "game/activity/cues.h"
#include "game/clips/held_kitten.h"

namespace wumble {

using Room = Step6_WumbleCat;

void Room::registerClips(Scripts& clips) {
    registerTibby(clips);
    registerDoctor(clips);
    registerNurseAndProps(clips);
}

void Room::registerTibby(Scripts& clips) {
    // The kitten in her arms comes in bandaged, is handed back with a bare paw, and leaves asleep.
    for (const std::string_view holding : heldKittenPoses) {
        clips[holding].at(1, [](Room& room, const Clip& self) {
            const char* hurt = room.nextAction == "h_Dwumble" ? "bandage_blood" : "tensed_blood";
            self["wumble"].gotoAndStop(room.isDischarge ? "sleep" : hurt);
        });
    }

    // "She is hurt", and later "I will stay with her".
    clips["BabystndstpI_llstay_Step2_1_1165"]
        .at(6, cue::sound("talk"))
        .at(27, cue::sound("stopTalk"))
        .at(30, [](Room& room) {
            if (room.currentBaby.isAt("i_wl_stay_wid_kitty")) {
                room.pamperWumble1();
            } else {
                room.doctorSaidLetMeSee();
            }
        });
    // She pats the kitten, starts at the news, and shakes her head.
    clips["BabystndstptensedwumbleSSpatting22_1172"]
        .at(1, cue::heldKitten<Room>("tensed_blood"))
        .at(14, cue::afterPasses(&Room::loopCntH, 2, &Room::momAskedWatsWrong));
    clips["Babystndstp5shocked_with_wumble_1179"].at(9, cue::stopAndCall(&Room::tibbyShocked));
    clips["Babystndstpnod_no_1176"].at(9, cue::nextPose("i_wl_stay_wid_kitty"));

    // She and Mom walk out, and back in.
    clips["tbzmom_go_1114"]
        .at(9, cue::stopAndCall(&Room::nurseSaidYes))
        .at(14, cue::stopAndCall(&Room::tibbyMomCameAtDoor));

    // "I will take care of her", said twice over.
    clips["Babystndstpi_will_take_care_of_her_1168"]
        .at(5, cue::sound("talk"))
        .at(20, cue::repeatTalk(&Room::loopCntH, 2, "talkA"))
        .at(23, cue::stopAndCall(&Room::tibbySaidIWlTakeCareOfHer));
    // She nods twice and thanks the doctor.
    clips["Babystndstpnodyes_1170"].at(10, [](Room& room) {
        if (countPass(room.loopCntH, 2)) room.currentBaby.gotoAndStop("thanx_doc");
    });
    clips["Babystndstpsay_goodbye_1171"]
        .at(2, [](Room& room, const Clip& self) { self["text1"].gotoAndStop(room.currentBaby.label()); })
        .at(5, cue::sound("H_thanx_doc"))
        .at(25, cue::stopAndCall(&Room::tibbySaidGoodbye));
}

void Room::registerDoctor(Scripts& clips) {
    // A long line needs its stretch of talking twice.
    const auto talkTwiceFrom = [](const char* label) { return cue::repeatFrom(label, &Room::loopCntD, 2); };

    // He steps up to the table, knocks twice on the paw, and steps back.
    clips["Drwumblenear_with_hammer_1200"]
        .at(3, cue::stopAndCall(&Room::doctorCameNearWumble))
        .at(6, cue::stopAndCall(&Room::doctorCameBack));
    clips["Mc_Doctorhammer_1203"]
        .at({4, 14}, cue::sound("bone_checker"))
        .at(15,
            [](Room& room, const Clip& self) {
                room.playEffects("wumble_pain_meow");
                self["wumble"].gotoAndStop("meow_in_pain");
            })
        .at(23, [](Room& room) { room.child("hammer").show(); })
        .at(24, cue::stopAndCall(&Room::doctorCheckedWumble));

    // "Her paw is broken." "We need to operate."
    clips["Mc_DoctorD1_1207"].at(5, cue::sound("her_paw_is_broken")).at(25, cue::nextPose("paw_is_broken1"));
    clips["Mc_DoctorD1copy_1208"]
        .at(4, cue::sound("D_need_to_operate_paw"))
        .at(26, cue::stopAndCall(&Room::doctorSaidHerPawISBroken));
    // "She will be fine. Please wait outside."
    clips["Mc_DoctorD2_1211"]
        .at(5, cue::sound("she_will_be_fine_wait_outside"))
        .at(25, talkTwiceFrom("talkA"))
        .at(28, cue::stopAndCall(&Room::doctorSaidPlzWaitOutside));
    // "Let's start the operation."
    clips["Mc_Doctorletsoperationmsk_1212"]
        .at(5, cue::sound("D_lets_start_operation"))
        .at(30, cue::stopAndCall(&Room::docSaidLetsStartOperation));

    // He writes the prescription. "Please bring the medicine."
    clips["Mc_DoctorAwriting_on_notePad_1225"].at(9, cue::stopAndCall(&Room::writePadDone));
    clips["Mc_Doctorletsoperation_1214"]
        .at(5, cue::sound("D_plz_bring_medicines"))
        .at(25, cue::stopAndCall(&Room::docSaidPlzBringMed));
    // "Your kitten is fine now. Just give her the medicine on time."
    clips["Mc_Doctorcatyfine_1219"]
        .at(4, cue::sound("kitty_is_fine"))
        .at(18, talkTwiceFrom("loop1"))
        .at(19, cue::sound("just_give_medicines_on_time"))
        .at(36, talkTwiceFrom("loop2"))
        .at(39, cue::stopAndCall(&Room::docSaidKittyIsFine));
    // "Here is the medicine for your kitten."
    clips["Mc_Doctormedicines_1220"]
        .at(5, cue::sound("kittys_medicines"))
        .at(25, talkTwiceFrom("loop1"))
        .at(28, cue::stopAndCall(&Room::docSaidKittysMedicines));
}

void Room::registerNurseAndProps(Scripts& clips) {
    // The nurse writes, puts on her mask, and fetches the medicines.
    clips["doctor_writting_1138"].at(8, [](Room& room) {
        if (countPass(room.loopCntN, 2)) room.nurse.gotoAndStop("normal_pad");
    });
    clips["doctor_withpad_waer_mask_1152"].at(7, cue::nextPose("normal_pad_mask"));
    clips["Nursego_1153"]
        .at(2, [](Room& room) { room.door.gotoAndStop(doorOpen); })
        .at(6, cue::stopAndCall(&Room::nurseGone))
        .at(12, cue::stopAndCall(&Room::nurseCame));

    // The old bandage falls into the dustbin.
    clips["bandageee_1117"].at(2, cue::sound("drop_in_dustbin")).at(4, cue::stopAndCall(&Room::bandageInDustbin));
    // The panel of balloons opens and closes.
    clips["Mc_balloon_options_1228"]
        .at(3, cue::stopAndCall(&Room::goodiesOptCame))
        .at(6, cue::stopAndCall(&Room::goodiesOptGone));
}

}  // namespace wumble
