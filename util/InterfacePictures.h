/*
 * Keeps every interface picture in one X-macro list, so that each place that expands it (declaring
 * loader methods, building a lookup table, listing files for the art generator) stays in step with
 * the others. An expansion site defines X for its purpose, expands QUILLO_INTERFACE_PICTURES(X)
 * and then undefines X. The three file-name constants outside the list cover the pictures that the
 * list's loaders do not fill in the usual way.
 */
#pragma once

// Every interface picture of the program: the loader method's name, the file in the
// program folder, the property it fills and whether a failed load stays silent even when
// loading strictly. The art generator draws exactly these files.
//
// X(method, file, slot, quiet); slot is one of Picture, Icon, MouseIcon. cursor_click
// fills Picture or MouseIcon as its caller asks and is listed apart.
// The stand-in for a file whose type has no icon of its own.
#define QUILLO_DEFAULT_ATTACHMENT_FILE "DefaultAttachment.ico"

// Each entry passes four arguments, and X must use all four as given. The file name cannot be
// derived from the method name: explore_record_repeat reads explore_repeat.bmp, and cursor_NoColor
// reads cursor_main.cur. The slot is a bare identifier matching a pictureslot::Slot enumerator, so
// X has to qualify it itself. Only toolpad_page and button_flyout pass true for quiet. The last
// entry uses QUILLO_DEFAULT_ATTACHMENT_FILE, which must stay defined above this macro. Every line
// but the last must keep its trailing backslash when entries are added or reordered.
#define QUILLO_INTERFACE_PICTURES(X)                                                               \
    X(toolpad_audiopad, "toolpad_audiopad.bmp", Picture, false)                                    \
    X(toolpad_close, "toolpad_close.bmp", Picture, false)                                          \
    X(toolpad_connect, "toolpad_connect.bmp", Picture, false)                                      \
    X(toolpad_formatpad, "toolpad_formatpad.bmp", Picture, false)                                  \
    X(toolpad_help, "toolpad_help.bmp", Picture, false)                                            \
    X(toolpad_message, "toolpad_message.bmp", Picture, false)                                      \
    X(toolpad_new, "toolpad_new.bmp", Picture, false)                                              \
    X(toolpad_open, "toolpad_open.bmp", Picture, false)                                            \
    X(toolpad_page, "toolpad_page.bmp", Picture, true)                                             \
    X(toolpad_picture, "toolpad_picture.bmp", Picture, false)                                      \
    X(toolpad_print, "toolpad_print.bmp", Picture, false)                                          \
    X(toolpad_runhtml, "toolpad_runhtml.bmp", Picture, false)                                      \
    X(toolpad_runmail, "toolpad_runmail.bmp", Picture, false)                                      \
    X(toolpad_runpage, "toolpad_runpage.bmp", Picture, false)                                      \
    X(toolpad_save, "toolpad_save.bmp", Picture, false)                                            \
    X(toolpad_send, "toolpad_send.bmp", Picture, false)                                            \
    X(toolpad_title, "toolpad_title.bmp", Picture, false)                                          \
    X(run_button_Slide, "run_button_Slide.bmp", Picture, false)                                    \
    X(run_button_about, "run_button_about.bmp", Picture, false)                                    \
    X(run_button_firstpage, "run_button_firstpage.bmp", Picture, false)                            \
    X(run_button_help, "run_button_help.bmp", Picture, false)                                      \
    X(run_button_lastpage, "run_button_lastpage.bmp", Picture, false)                              \
    X(run_button_muteaudio, "run_button_muteaudio.bmp", Picture, false)                            \
    X(run_button_nextpage, "run_button_nextpage.bmp", Picture, false)                              \
    X(run_button_open, "run_button_open.bmp", Picture, false)                                      \
    X(run_button_previouspage, "run_button_previouspage.bmp", Picture, false)                      \
    X(run_button_print, "run_button_print.bmp", Picture, false)                                    \
    X(run_button_return, "run_button_return.bmp", Picture, false)                                  \
    X(run_button_run, "run_button_run.bmp", Picture, false)                                        \
    X(run_button_showaudiopad, "run_button_showaudiopad.bmp", Picture, false)                      \
    X(sound_button_compress, "sound_button_compress.bmp", Picture, false)                          \
    X(sound_button_cut, "sound_button_cut.bmp", Picture, false)                                    \
    X(sound_button_deleteleft, "sound_button_deleteleft.bmp", Picture, false)                      \
    X(sound_button_help, "sound_button_help.bmp", Picture, false)                                  \
    X(sound_button_next, "sound_button_next.bmp", Picture, false)                                  \
    X(sound_button_play, "sound_button_play.bmp", Picture, false)                                  \
    X(sound_button_previous, "sound_button_previous.bmp", Picture, false)                          \
    X(sound_button_recordinsert, "sound_button_recordinsert.bmp", Picture, false)                  \
    X(sound_button_recordoverwrite, "sound_button_recordoverwrite.bmp", Picture, false)            \
    X(sound_button_setbookmark, "sound_button_setbookmark.bmp", Picture, false)                    \
    X(sound_button_showbookmark, "sound_button_showbookmark.bmp", Picture, false)                  \
    X(sound_button_stop, "sound_button_stop.bmp", Picture, false)                                  \
    X(sound_button_usebookmark, "sound_button_usebookmark.bmp", Picture, false)                    \
    X(sound_play, "sound_play.gif", Picture, false)                                                \
    X(sound_ready, "sound_ready.gif", Picture, false)                                              \
    X(sound_record, "sound_record.gif", Picture, false)                                            \
    X(text_button_aligncenter, "text_button_aligncenter.bmp", Picture, false)                      \
    X(text_button_alignleft, "text_button_alignleft.bmp", Picture, false)                          \
    X(text_button_alignright, "text_button_alignright.bmp", Picture, false)                        \
    X(text_button_backgroundcolor, "text_button_backgroundcolor.bmp", Picture, false)              \
    X(text_button_bullet, "text_button_bullet.bmp", Picture, false)                                \
    X(text_button_click, "text_button_click.bmp", Picture, false)                                  \
    X(text_button_flipleftright, "text_button_flipleftright.bmp", Picture, false)                  \
    X(text_button_fliptopbottom, "text_button_fliptopbottom.bmp", Picture, false)                  \
    X(text_button_fontandcolor, "text_button_fontandcolor.bmp", Picture, false)                    \
    X(text_button_fontcolor, "text_button_fontcolor.bmp", Picture, false)                          \
    X(text_button_help, "text_button_help.bmp", Picture, false)                                    \
    X(text_button_showbackground, "text_button_showbackground.bmp", Picture, false)                \
    X(text_button_showborder, "text_button_showborder.bmp", Picture, false)                        \
    X(text_button_zordertoback, "text_button_zordertoback.bmp", Picture, false)                    \
    X(text_button_zordertofront, "text_button_zordertofront.bmp", Picture, false)                  \
    X(list_button_add, "list_button_add.bmp", Picture, false)                                      \
    X(list_button_delete, "list_button_delete.bmp", Picture, false)                                \
    X(list_button_down, "list_button_down.bmp", Picture, false)                                    \
    X(list_button_tobottom, "list_button_tobottom.bmp", Picture, false)                            \
    X(list_button_totop, "list_button_totop.bmp", Picture, false)                                  \
    X(list_button_up, "list_button_up.bmp", Picture, false)                                        \
    X(explore_leave, "explore_leave.bmp", Picture, false)                                          \
    X(explore_record_big, "explore_record_big.gif", Picture, false)                                \
    X(explore_record_repeat, "explore_repeat.bmp", Picture, false)                                 \
    X(explore_record_small, "explore_record_small.bmp", Picture, false)                            \
    X(explore_record_stay, "explore_stay.bmp", Picture, false)                                     \
    X(explore_record_swing, "explore_swing.bmp", Picture, false)                                   \
    X(button_flyin, "button_flyin.bmp", Picture, false)                                            \
    X(button_flyout, "button_flyout.bmp", Picture, true)                                           \
    X(fly_in, "fly_in.bmp", Picture, false)                                                        \
    X(fly_out, "fly_out.bmp", Picture, false)                                                      \
    X(file_dragdrop, "file_dragdrop.bmp", Picture, false)                                          \
    X(file_info, "file_info.bmp", Picture, false)                                                  \
    X(cursor_addobject, "cursor_addobject.ico", Picture, false)                                    \
    X(cursor_browse, "cursor_browse.ico", Icon, false)                                             \
    X(cursor_busy, "cursor_busy.ico", MouseIcon, false)                                            \
    X(cursor_main, "cursor_main.ico", Icon, false)                                                 \
    X(cursor_move, "cursor_move.ico", MouseIcon, false)                                            \
    X(cursor_NoColor, "cursor_main.cur", Icon, false)                                              \
    X(Icon_DefaultAttachment, QUILLO_DEFAULT_ATTACHMENT_FILE, Picture, false)

// The picture that fills Picture, or MouseIcon when its caller wants it as a pointer.
#define QUILLO_CLICK_PICTURE_FILE "cursor_click.ico"

// The splash window's animation, loaded by its name rather than through the loader.
#define QUILLO_SPLASH_ANIMATION_FILE "Do You Quillo.gif"
