import { PageIntro } from '../components/PageIntro';
import type { PageContext } from './pageContext';

export type VideosPageProps = Pick<PageContext, never>;

export function VideosPage(_props: VideosPageProps) {
  return (
    <PageIntro
      eyebrow="LEARN BY WATCHING"
      heading="Video learning library"
      line="Curated training topics to watch, discuss, and practice during team meetings."
    />
  );
}
